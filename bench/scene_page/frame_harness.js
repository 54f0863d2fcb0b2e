// The page benchmark's frame-time search, shared by both sides. A frame is timed from the start of
// the scene's update to the end of its drawing (a one-pixel read waits for the GL work), so both
// renderers pay the same synchronisation. For each side it reports to the benchmark host, as
// "name: value unit" lines, the median frame at 1000 sprites, the largest sprite count whose median
// frame stays within each budget, and the draw calls of a 10 000-sprite frame.
var lksFrameBench = (function () {
  'use strict';
  const kBudgetsMs = [1000 / 60, 100];  // a 60 Hz frame, and a 10 Hz one for software rasterisers
  const kWarmFrames = 5;
  const kTimedFrames = 15;
  const kTimedCount = 1000;
  const kBatchCount = 10000;  // for draw calls only: big enough to need several batches
  const kMaxCount = 1 << 18;

  // Counted on the prototypes, before either renderer takes its context, so both are counted alike.
  let drawCalls = 0;
  [window.WebGLRenderingContext, window.WebGL2RenderingContext].forEach(function (type) {
    if (!type) return;
    ['drawElements', 'drawArrays'].forEach(function (name) {
      const original = type.prototype[name];
      type.prototype[name] = function () {
        ++drawCalls;
        return original.apply(this, arguments);
      };
    });
  });

  // A page that breaks before reporting would otherwise leave the host waiting.
  window.addEventListener('error', function (event) {
    fail('page', event.message + ' (' + event.filename + ':' + event.lineno + ')');
  });

  function nextFrame() {
    return new Promise(function (resolve) { requestAnimationFrame(resolve); });
  }

  async function measure(gl, setCount, frame, count) {
    setCount(count);
    const pixel = new Uint8Array(4);
    const times = [];
    for (let i = 0; i < kWarmFrames + kTimedFrames; ++i) {
      await nextFrame();
      const start = performance.now();
      frame();
      gl.readPixels(0, 0, 1, 1, gl.RGBA, gl.UNSIGNED_BYTE, pixel);
      const spent = performance.now() - start;
      if (i >= kWarmFrames) times.push(spent);
    }
    times.sort(function (a, b) { return a - b; });
    return times[times.length >> 1];
  }

  // Doubles the count until a frame exceeds the budget, then narrows down to about 3 %.
  async function largestWithinBudget(gl, setCount, frame, budgetMs, from) {
    let good = 0;
    let bad = 0;
    for (let count = from; count <= kMaxCount; count *= 2) {
      if (await measure(gl, setCount, frame, count) > budgetMs) {
        bad = count;
        break;
      }
      good = count;
    }
    if (!bad) return good;
    while (bad - good > Math.max(10, good * 0.03)) {
      const count = Math.round((good + bad) / 20) * 10;
      if (await measure(gl, setCount, frame, count) > budgetMs) bad = count;
      else good = count;
    }
    return good;
  }

  function report(lines, error) {
    return window.lksHost.core.invoke('bench_report', {lines: lines.join('\n'), error: error || ''});
  }

  async function run(name, gl, setCount, frame) {
    try {
      const prefix = 'scene_page_' + name + '_';
      const lines = [];
      const timed = await measure(gl, setCount, frame, kTimedCount);
      lines.push(prefix + 'frame_' + kTimedCount + '_sprites: ' + timed.toFixed(1) + ' ms');
      let from = 50;
      for (const budget of kBudgetsMs) {
        const count = await largestWithinBudget(gl, setCount, frame, budget, from);
        lines.push(prefix + 'sprites_in_' + budget.toFixed(1) + 'ms_frame: ' + count + ' sprites');
        from = Math.max(from, count);
      }
      setCount(kBatchCount);
      frame();
      await nextFrame();
      drawCalls = 0;
      frame();
      lines.push(prefix + 'draw_calls_' + kBatchCount + '_sprites: ' + drawCalls + ' calls');
      await report(lines);
    } catch (error) {
      fail(name, String(error));
    }
  }

  function fail(name, why) {
    report([], 'scene_page_' + name + ': ' + why);
  }

  // The page draws with our renderer, or with the peer when its address ends in "?pixi"; scripts
  // added this way run in order.
  const kSideScripts = {ours: ['sprites_ours.js', 'scene_bench_page.js'], pixi: ['pixi.min.js', 'sprites_pixi.js']};
  kSideScripts[location.search === '?pixi' ? 'pixi' : 'ours'].forEach(function (source) {
    const script = document.createElement('script');
    script.src = source;
    script.async = false;
    document.body.appendChild(script);
  });

  return {run: run, fail: fail};
})();
