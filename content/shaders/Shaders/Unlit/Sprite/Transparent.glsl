// A texture times the vertex colour, blended over what is behind it and hidden by what is in front.
#pragma blend Alpha
#pragma depth Test
#pragma cull Off
#pragma default _MainTex_ST 1 1 0 0

varying vec4 vColor;
varying vec2 vUv;

#ifdef VERTEX
uniform vec4 _MainTex_ST;

void main() {
  gl_Position = uViewProjection * WorldPosition();
  vColor = aColor * aTint;
  vUv = aUv * _MainTex_ST.xy + _MainTex_ST.zw;
}
#else
uniform sampler2D _MainTex;

void main() { outColor = SampleSprite(_MainTex, vUv) * vColor; }
#endif
