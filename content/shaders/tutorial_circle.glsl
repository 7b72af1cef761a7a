// The tutorial's highlight: the screen dimmed but for an opening around what a hint points at,
// a ring (`boxness` 0) of `radius` (a fraction of the screen's height) or a box (`boxness` 1) of
// `box_bounds` (fractions of the screen), centred on `pos` (0..1 of the screen), with a warm
// rim at its edge. A negative radius and a zero box leave no opening.
uniform vec2 pos = vec2(0.5, 0.5);
uniform float radius = -1.0;
uniform vec2 box_bounds = vec2(0.0, 0.0);
uniform float boxness = 0.0;
uniform float zoom = 1.0;
uniform float aspect = 1.7777;

void main() {
    vec2 d = (UV - pos) * vec2(aspect, 1.0);
    float ring = length(d) - radius;
    vec2 half_box = box_bounds * 0.5 * vec2(aspect, 1.0);
    vec2 q = abs(d) - half_box + vec2(0.012);
    float box = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - 0.012;
    bool opened = boxness > 0.5 ? (box_bounds.x > 0.0 && box_bounds.y > 0.0) : radius > 0.0;
    float dist = opened ? mix(ring, box, boxness) : 1.0;
    float soft = 0.0025;
    float outside = smoothstep(-soft, soft, dist);
    float width = 0.0045 * clamp(1.0 / zoom, 0.6, 1.6);
    float rim = opened ? exp(-pow(dist / width, 2.0)) : 0.0;
    vec3 shade = vec3(0.05, 0.06, 0.13);
    vec3 light = vec3(1.0, 0.9, 0.62);
    float alpha = max(0.7 * outside, 0.9 * rim);
    FRAG_COLOR = vec4(mix(shade, light, rim), alpha) * COLOR;
}
