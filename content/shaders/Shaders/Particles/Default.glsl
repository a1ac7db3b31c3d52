// Particles. aExtra.x runs from 0, covering what is behind, to 1, adding light, so both kinds share a draw call.
#pragma blend Premultiplied
#pragma depth Test
#pragma cull Off

varying vec4 vColor;
varying vec2 vUv;

#ifdef VERTEX
uniform float _Nearer;  // taken off the depth

void main() {
  gl_Position = uViewProjection * WorldPosition();
  gl_Position.z -= _Nearer * gl_Position.w;
  vec4 color = aColor * aTint;
  vColor = vec4(color.rgb, 1.0 - aExtra.x) * color.a;
  vUv = aUv;
}
#else
uniform sampler2D _MainTex;

void main() {
  vec4 texel = SampleSprite(_MainTex, vUv);
  outColor = vec4(texel.rgb, 1.0) * texel.a * vColor;
}
#endif
