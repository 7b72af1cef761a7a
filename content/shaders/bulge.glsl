// The screen bulge of a pocketing, drawn as light over the frame: a soft wave front that runs
// out from `bulge_pos` (0..1 across the screen), as strong as `bulge_amount`, as far as
// `bulge_progress` (of the screen's height, grown by the camera's `zoom`).
uniform float screen_ratio = 1.7778;
uniform vec2 bulge_pos = vec2(0.5);
uniform float bulge_progress = 0.0;
uniform float bulge_amount = 0.0;
uniform float zoom = 1.0;

void main() {
    vec2 d = UV - bulge_pos;
    d.x *= screen_ratio;
    float dist = length(d);
    float front = bulge_progress * 2.4 * max(zoom, 0.5);
    float wave = exp(-pow((dist - front) * 28.0, 2.0));
    float inner = smoothstep(front, 0.0, dist) * 0.25;
    float strength = bulge_amount / 0.007;
    float light = (wave * 0.22 + inner * 0.05) * strength;
    FRAG_COLOR = vec4(vec3(0.8, 0.9, 1.0) * light, light) * COLOR;
}
