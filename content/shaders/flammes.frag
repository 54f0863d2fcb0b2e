// Flames rising behind a window: layered value noise scrolled upwards, hottest at the bottom.
precision mediump float;
varying vec2 vTextureCoord;
uniform sampler2D uSampler;
uniform vec4 filterArea;
uniform vec2 dimensions;
uniform float iTime;

float hash(vec2 p) {
  return fract(sin(dot(p, vec2(127.1, 311.7))) * 43758.5453);
}

float bruit(vec2 p) {
  vec2 i = floor(p);
  vec2 f = fract(p);
  vec2 u = f * f * (3.0 - 2.0 * f);
  return mix(mix(hash(i), hash(i + vec2(1.0, 0.0)), u.x), mix(hash(i + vec2(0.0, 1.0)), hash(i + vec2(1.0)), u.x), u.y);
}

float couches(vec2 p) {
  float somme = 0.0;
  float poids = 0.5;
  for (int i = 0; i < 4; i++) {
    somme += poids * bruit(p);
    p *= 2.0;
    poids *= 0.5;
  }
  return somme;
}

void main() {
  vec4 fond = texture2D(uSampler, vTextureCoord);
  vec2 zone = vTextureCoord * filterArea.xy / max(dimensions, vec2(1.0));
  float hauteur = 1.0 - zone.y;
  float n = couches(vec2(zone.x * 6.0, zone.y * 4.0 + iTime * 30.0));
  float flamme = clamp(n * 1.6 - hauteur * 1.4, 0.0, 1.0);
  vec3 feu = mix(vec3(0.9, 0.2, 0.05), vec3(1.0, 0.85, 0.3), flamme);
  float alpha = flamme * fond.a;
  gl_FragColor = vec4(fond.rgb + feu * alpha * 0.8, fond.a);
}
