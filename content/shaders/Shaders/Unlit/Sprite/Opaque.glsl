// A texture times the vertex colour, with no transparency.
#pragma cull Off
#pragma default _MainTex_ST 1 1 0 0

#define TILED
#include "Sprite"

#ifndef VERTEX
void main() { outColor = vec4(SampleSprite(_MainTex, vUv).rgb * vColor.rgb, 1.0); }
#endif
