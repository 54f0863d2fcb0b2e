// See-through hole: a decoration in front of the player fades where the mask is bright, by progression.
precision mediump float;
varying vec2 vTextureCoord;
uniform sampler2D uSampler;
uniform vec4 filterArea;
uniform vec2 dimensions;

uniform sampler2D masque;
uniform vec2 decalageMasque;
uniform vec2 echelleMasque;
uniform float progression;

void main() {
  vec4 fond = texture2D(uSampler, vTextureCoord);
  vec2 position = vTextureCoord * echelleMasque + decalageMasque;
  float trou = texture2D(masque, clamp(position, vec2(0.0), vec2(1.0))).a;
  // Outside the mask's square nothing fades.
  if (position.x < 0.0 || position.y < 0.0 || position.x > 1.0 || position.y > 1.0) trou = 0.0;
  gl_FragColor = fond * (1.0 - 0.8 * trou * progression);
}
