// The world's figures, timed by page_figures.js.
var lksFigures = {
  run: 'world_page',
  figures: [
    ['world_page_frame_1000x10000', '_lks_bench_world_frame_ms', 3, 'ms'],
    ['world_page_messages_per_second', '_lks_bench_world_messages_per_second', 0, 'messages/s'],
    ['world_page_wall_queries_per_second', '_lks_bench_world_wall_queries_per_second', 0, 'queries/s'],
  ],
};
