// Bands of light that drift over a sprite. Either time drives them; the one that nothing sets stays 0.
uniform vec4 _ReplaceInnerTime;
uniform float _customTime;

vec4 Shade(vec4 color, vec2 uv) {
    float time = _ReplaceInnerTime.y + _customTime;
    float light = 0.18 * (1.0 + sin(9.0 * (uv.x - uv.y) - 3.0 * time));
    return vec4(mix(color.rgb, vec3(color.a), light), color.a);
}
