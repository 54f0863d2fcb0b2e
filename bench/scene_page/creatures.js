// The running creatures' figure, timed by page_figures.js.
var lksFigures = {
  run: 'clip_page_creatures',
  figures: [['clip_page_creatures_1000x8_frame', '_lks_bench_creatures_frame_ms', 3, 'ms']],
};
