// Water: the ground seen through moving ripples, tinted with the water colour, with foam on top and
// the world's lights. Ripples and foam are laid on the ground plane, so they shrink with distance.
precision mediump float;
varying vec2 vTextureCoord;
uniform sampler2D uSampler;
uniform vec4 filterArea;
uniform vec2 dimensions;
uniform float temps;

uniform sampler2D textureLumiere;
uniform sampler2D textureDistorsion;
uniform sampler2D textureEcume;
uniform vec4 couleurEau;
uniform vec4 vitesseEau;
uniform vec2 rapportRenduFocale;
uniform vec2 rapportsFocaleTexture;
uniform vec2 decalage;
uniform float invSinAngleCamera;
uniform float cotanAngleCamera;

void main() {
  vec2 zone = vTextureCoord * filterArea.xy / max(dimensions, vec2(1.0));
  // Back from the screen to the ground: rows further up the screen are further away.
  vec2 ecran = (zone - vec2(0.5)) * rapportRenduFocale;
  float profondeur = 1.0 / max(0.2, 1.0 + ecran.y * cotanAngleCamera);
  vec2 sol = (vec2(ecran.x, ecran.y * invSinAngleCamera) * profondeur + decalage) * rapportsFocaleTexture;

  vec2 ride = texture2D(textureDistorsion, sol + vitesseEau.xy * temps).rg - vec2(0.5);
  vec4 fond = texture2D(uSampler, vTextureCoord + ride * 0.012 * profondeur);
  float ecume = texture2D(textureEcume, sol * 1.3 + vitesseEau.zw * temps + ride * 0.05).a;

  vec3 eau = mix(fond.rgb, couleurEau.rgb * fond.a, couleurEau.a);
  eau += vec3(ecume * 0.35) * fond.a;
  eau *= texture2D(textureLumiere, zone).rgb;
  gl_FragColor = vec4(eau, fond.a);
}
