#include "Common/SpritePoint"

uniform vec4 _LightColor;
uniform float _ScanDirX, _ScanDirY, _Thick, _Clip;

vec4 Shade(vec4 color, vec2 uv) {
    vec2 direction = vec2(_ScanDirX, _ScanDirY);
    direction = normalize(direction == vec2(0.0) ? vec2(1.0, -1.0) : direction);
    // At _Clip 0 the whole line is still outside the sprite.
    float offLine = abs(DepthAlong(direction, SpritePoint(uv)) - (_Clip - _Thick));
    float light = (1.0 - smoothstep(0.0, max(_Thick, 0.001), offLine)) * _LightColor.a;
    return vec4(min(color.rgb + _LightColor.rgb * light * color.a, color.a), color.a);
}
