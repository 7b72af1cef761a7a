// The pocket shockwave: a band between `radius2` (inner) and `radius` (outer), both 0..1 of the
// quad's half-width, brightest at its outer rim while `peak` is high.
uniform float radius = 0.0;
uniform float radius2 = 0.0;
uniform float peak = 1.0;

void main() {
    float d = length(UV - vec2(0.5)) * 2.0;
    float band = smoothstep(radius2 - 0.08, radius2, d) * (1.0 - smoothstep(radius - 0.015, radius, d));
    float rim = exp(-pow((d - radius + 0.03) * 22.0, 2.0));
    float fill = band * (0.03 + 0.09 * peak) + rim * band * (0.3 + 0.45 * peak);
    vec3 tint = mix(vec3(0.75, 0.9, 1.0), vec3(1.0), rim);
    FRAG_COLOR = vec4(tint, 1.0) * vec4(1.0, 1.0, 1.0, clamp(fill, 0.0, 1.0)) * COLOR;
}
