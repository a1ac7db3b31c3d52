// Particles that show only inside an upright rectangle of the world, which a ParticleMask sets.
#pragma blend Premultiplied
#pragma depth Test
#pragma cull Off

varying vec4 vColor;
varying vec2 vUv;
varying vec2 vPlace;

#ifdef VERTEX
void main() {
  vec4 world = WorldPosition();
  gl_Position = uViewProjection * world;
  vColor = vec4(aColor.rgb * aTint.rgb, 1.0 - aExtra.x) * aColor.a * aTint.a;
  vUv = aUv;
  vPlace = world.xy;
}
#else
uniform sampler2D _MainTex;
uniform float _MinX, _MinY, _MaxX, _MaxY;

void main() {
  vec2 inside = step(vec2(_MinX, _MinY), vPlace) * step(vPlace, vec2(_MaxX, _MaxY));
  vec4 texel = SampleSprite(_MainTex, vUv);
  outColor = vec4(texel.rgb, 1.0) * texel.a * vColor * inside.x * inside.y;
}
#endif
