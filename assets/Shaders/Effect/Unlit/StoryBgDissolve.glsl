uniform sampler2D _RightTex;
uniform vec4 _MainUVRect, _RightUVRect;
uniform float _Width, _Step, _DirRight;

vec4 Shade(vec4 color, vec2 uv) {
    vec2 point = (uv - _MainUVRect.xy) / (_MainUVRect.zw - _MainUVRect.xy);
    // Property textures repeat, so the sample stays clear of the opposite edge.
    vec2 rim = 0.5 / vec2(textureSize(_RightTex, 0));
    vec4 next = texture(_RightTex, clamp(mix(_RightUVRect.xy, _RightUVRect.zw, point), rim, 1.0 - rim));

    float depth = mix(1.0 - point.x, point.x, _DirRight);
    float width = max(_Width, 0.001);
    return mix(color, next, smoothstep(depth, depth + width, _Step * (1.0 + width)));
}
