// A texture times the vertex colour, with no transparency.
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

void main() { outColor = vec4(SampleSprite(_MainTex, vUv).rgb * vColor.rgb, 1.0); }
#endif
