// The peer's side of the page benchmark: the scene of sprites_page.cpp drawn with pixi.js 4.8.
(function () {
  'use strict';
  const kStageWidth = 800, kStageHeight = 600, kSpriteSide = 24;
  const kSpriteColours = ['#FF5050', '#50FF50', '#5050FF', '#FFFF50'];

  const canvas = document.getElementById('canvas');
  const renderer = new PIXI.WebGLRenderer({
    width: kStageWidth, height: kStageHeight, view: canvas, backgroundColor: 0x1099BB, antialias: false,
  });
  const stage = new PIXI.Container();
  const textures = kSpriteColours.map(function (colour) {
    const square = document.createElement('canvas');
    square.width = square.height = kSpriteSide;
    const context = square.getContext('2d');
    context.fillStyle = colour;
    context.fillRect(0, 0, kSpriteSide, kSpriteSide);
    return PIXI.Texture.fromCanvas(square);
  });

  // The same linear congruential generator as the C++ scene.
  let seed = 1;
  function uniform() {
    seed = (Math.imul(seed, 1664525) + 1013904223) >>> 0;
    return seed / 4294967296;
  }

  const sprites = [];
  function setCount(count) {
    while (sprites.length > count) stage.removeChild(sprites.pop());
    while (sprites.length < count) {
      const sprite = new PIXI.Sprite(textures[sprites.length % textures.length]);
      sprite.anchor.set(0.5, 0.5);
      sprite.x = uniform() * kStageWidth;
      sprite.y = uniform() * kStageHeight;
      sprite.vx = uniform() * 4 - 2;
      sprite.vy = uniform() * 4 - 2;
      stage.addChild(sprite);
      sprites.push(sprite);
    }
  }

  function frame() {
    for (let i = 0; i < sprites.length; ++i) {
      const s = sprites[i];
      s.x += s.vx;
      s.y += s.vy;
      if (s.x < 0 || s.x > kStageWidth) s.vx = -s.vx;
      if (s.y < 0 || s.y > kStageHeight) s.vy = -s.vy;
      s.rotation += 0.02;
    }
    renderer.render(stage);
  }

  lksFrameBench.run('pixi', renderer.gl, setCount, frame);
})();
