// Starts the page benchmark once our renderer's module is running.
var Module = {
  onRuntimeInitialized: function () {
    'use strict';
    if (!Module._lks_bench_ready()) {
      lksFrameBench.fail('ours', 'no WebGL 2 context');
      return;
    }
    lksFrameBench.run('ours', document.getElementById('canvas').getContext('webgl2'), Module._lks_bench_set_count,
                      Module._lks_bench_frame);
  },
};
