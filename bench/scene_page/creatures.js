// Runs the creature benchmark once our module is up and hands its figure to the benchmark host.
var Module = {
  onRuntimeInitialized: function () {
    'use strict';
    let lines = '';
    let error = '';
    try {
      lines = 'clip_page_creatures_1000x8_frame: ' + Module._lks_bench_creatures_frame_ms().toFixed(3) + ' ms';
    } catch (e) {
      error = 'clip_page_creatures: ' + e;
    }
    window.lksHost.core.invoke('bench_report', {lines: lines, error: error});
  },
};
