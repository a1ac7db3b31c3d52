// Widgets that are switched off: their brightness alone, as a slightly cool grey.
#pragma blend Alpha
#pragma depth Off
#pragma cull Off

#include "Sprite"

#ifndef VERTEX
void main() {
  vec4 color = SampleSprite(_MainTex, vUv) * vColor;
  outColor = vec4(dot(color.rgb, vec3(0.3, 0.59, 0.11)) * vec3(0.95, 1.0, 1.1), color.a);
}
#endif
