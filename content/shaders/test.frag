// Pass-through: checks that filters run at all.
precision mediump float;
varying vec2 vTextureCoord;
uniform sampler2D uSampler;
uniform vec4 filterArea;

void main() {
  gl_FragColor = texture2D(uSampler, vTextureCoord);
}
