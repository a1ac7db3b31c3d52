// A widget with a band of light sweeping over it in real time. UILightFlow explains the values.
#pragma blend Alpha
#pragma depth Off
#pragma cull Off
#pragma default _SpriteRect 0 0 1 1

varying vec4 vColor;
varying vec2 vUv;
varying float vFromBand;  // in half widths of the band

#ifdef VERTEX
uniform vec4 _SpriteRect;  // the corner and size of the sprite within its atlas
uniform float _Factor, _Angle, _LightPosition, _Min, _Max, _Speed;

void main() {
  gl_Position = uViewProjection * WorldPosition();
  vColor = aColor * aTint;
  vUv = aUv;
  vec2 heading = vec2(cos(radians(_Angle)), sin(radians(_Angle)));
  float along = 0.5 + dot((aUv - _SpriteRect.xy) / _SpriteRect.zw - 0.5, heading);
  float band = mix(_Min, _Max, fract(_LightPosition + _Time.y * _Speed));
  vFromBand = (along - band) / max(_Factor, 0.001);
}
#else
uniform sampler2D _MainTex;

void main() {
  vec4 color = SampleSprite(_MainTex, vUv) * vColor;
  float light = 1.0 - smoothstep(0.0, 1.0, abs(vFromBand));
  outColor = vec4(mix(color.rgb, vec3(1.0), light * 0.65), color.a);
}
#endif
