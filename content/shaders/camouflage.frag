// Camouflage: the character shows through two scrolling layers of the mask, tinted towards its colour.
precision mediump float;
varying vec2 vTextureCoord;
uniform sampler2D uSampler;
uniform vec4 filterArea;
uniform vec2 dimensions;

uniform sampler2D masque;
uniform vec2 decalageMasque1;
uniform vec2 decalageMasque2;
uniform vec2 echelleMasque1;
uniform vec2 echelleMasque2;
uniform vec4 couleur;

void main() {
  vec4 fond = texture2D(uSampler, vTextureCoord);
  float m1 = texture2D(masque, vTextureCoord * echelleMasque1 + decalageMasque1).r;
  float m2 = texture2D(masque, vTextureCoord * echelleMasque2 + decalageMasque2).r;
  float visible = clamp(0.15 + 0.85 * m1 * m2 * 1.6, 0.0, 1.0);
  vec3 teinte = mix(fond.rgb, couleur.rgb * fond.a, 0.5);
  gl_FragColor = vec4(teinte, fond.a) * visible * couleur.a;
}
