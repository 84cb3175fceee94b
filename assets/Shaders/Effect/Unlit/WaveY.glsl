#include "Common/SpritePoint"

uniform float _WaveH, _ClipY, _PhaseBase, _PhaseTilling;

vec4 Shade(vec4 color, vec2 uv) {
    vec2 point = SpritePoint(uv);
    float phase = _PhaseBase + 6.2831853 * (point.x * _PhaseTilling + uTime * 0.5);
    float aboveSurface = point.y - (_ClipY + 0.5 * _WaveH * sin(phase));
    return color * clamp(0.5 - aboveSurface / max(fwidth(point.y), 0.0001), 0.0, 1.0);
}
