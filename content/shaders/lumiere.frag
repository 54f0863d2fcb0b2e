// World lighting: the scene times the world's ambient light plus the light buffer, darkened towards
// the corners by the vignette.
precision mediump float;
varying vec2 vTextureCoord;
uniform sampler2D uSampler;
uniform vec4 filterArea;
uniform vec2 dimensions;

uniform sampler2D texture;
uniform bool vignette;
uniform float rayonVignette;
uniform float rayonVignette2;
uniform float alphaVignette;
uniform vec3 lumiereMonde;

void main() {
  vec4 couleur = texture2D(uSampler, vTextureCoord);
  // Position inside the filtered area, 0 to 1, which is where the light buffer was drawn.
  vec2 zone = vTextureCoord * filterArea.xy / max(dimensions, vec2(1.0));
  vec3 lumiere = lumiereMonde + texture2D(texture, zone).rgb;
  couleur.rgb *= lumiere;
  if (vignette) {
    float distance = length(zone - vec2(0.5));
    float ombre = smoothstep(rayonVignette2, rayonVignette, distance);
    couleur.rgb *= 1.0 - ombre * alphaVignette;
  }
  gl_FragColor = couleur;
}
