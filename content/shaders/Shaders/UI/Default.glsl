// Widgets and sprites: the texture times the vertex colour.
#pragma blend Alpha
#pragma depth Off
#pragma cull Off

varying vec4 vColor;
varying vec2 vUv;

#ifdef VERTEX
void main() {
  gl_Position = uViewProjection * WorldPosition();
  vColor = aColor * aTint;
  vUv = aUv;
}
#else
uniform sampler2D _MainTex;

void main() { outColor = SampleSprite(_MainTex, vUv) * vColor; }
#endif
