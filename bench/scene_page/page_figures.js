// Once our module is up, times each figure the page named in lksFigures and hands them to the
// benchmark host: lksFigures.run names the run in an error, each figure is [name, the module's timing
// function, decimals, unit].
var Module = {
  onRuntimeInitialized: function () {
    'use strict';
    let lines = '';
    let error = '';
    try {
      lines = lksFigures.figures.map(function (figure) {
        return figure[0] + ': ' + Module[figure[1]]().toFixed(figure[2]) + ' ' + figure[3];
      }).join('\n');
    } catch (e) {
      error = lksFigures.run + ': ' + e;
    }
    window.lksHost.core.invoke('bench_report', {lines: lines, error: error});
  },
};
