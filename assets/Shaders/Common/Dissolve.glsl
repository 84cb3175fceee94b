#include "Common/SpritePoint"

uniform sampler2D _DissTex;
uniform vec4 _DissTexTiling, _DlvEdgeColor;
uniform float _DissTexScrollX, _DissTexScrollY;
uniform float _Clip, _EdgeWidth, _Intensity;

// How much the noise frays a front.
const float Raggedness = 0.35;

float Noise(vec2 point) {
    vec2 scroll = fract(vec2(_DissTexScrollX, _DissTexScrollY) * uTime);
    return texture(_DissTex, point * _DissTexTiling.xy + _DissTexTiling.zw + scroll).r;
}

// A point starts to glow when _Clip reaches its depth, and is gone one edge width later.
vec4 Burn(vec4 color, float depth) {
    float burnt = clamp((_Clip - depth) / max(_EdgeWidth, 0.001), 0.0, 1.0);
    vec3 glow = min(_DlvEdgeColor.rgb * _Intensity, 1.0) * color.a;
    color.rgb = mix(color.rgb, glow, smoothstep(0.0, 0.5, burnt) * _DlvEdgeColor.a);
    return color * (1.0 - smoothstep(0.7, 1.0, burnt));
}
