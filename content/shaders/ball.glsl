// A ball: a flat disc drawn as a lit sphere whose face turns with a 3D orientation.
//
// The sprite's UV spans the disc's bounding square. rotation_x, rotation_y and rotation_z are
// the orientation's basis vectors (x right, y up, z toward the viewer): the pixel whose sphere
// normal is n shows the face point f = (dot(rotation_x, n), dot(rotation_y, n),
// dot(rotation_z, n)). The face texture `tex` covers the front half (f.z >= 0) as seen from the
// front; the back half shows `mixed_tex` when one is given (a mixed ball), otherwise the
// colour at the face's rim, so a coloured sphere texture stays one colour all round.

uniform sampler2D tex;
uniform sampler2D mixed_tex;
uniform vec3 rotation_x = vec3(1.0, 0.0, 0.0);
uniform vec3 rotation_y = vec3(0.0, 1.0, 0.0);
uniform vec3 rotation_z = vec3(0.0, 0.0, 1.0);
uniform vec3 light_direction = vec3(-0.4, 0.55, 0.75);
uniform float ambient = 0.5;
uniform float specular = 0.3;

vec2 face_uv(vec2 f) {
    return vec2(0.5 + 0.5 * f.x, 0.5 - 0.5 * f.y);
}

void main() {
    vec2 p = UV * 2.0 - 1.0;
    float r = length(p);
    // One pixel of soft edge, whatever size the disc is drawn at.
    float coverage = clamp((1.0 - r) / max(fwidth(r), 1e-4) + 0.5, 0.0, 1.0);
    if (coverage <= 0.0) discard;

    float rc = min(r, 1.0);
    vec3 n = vec3(p.x, -p.y, sqrt(max(1.0 - rc * rc, 0.0)));
    vec3 f = vec3(dot(rotation_x, n), dot(rotation_y, n), dot(rotation_z, n));

    vec2 rim_dir = length(f.xy) > 1e-4 ? normalize(f.xy) : vec2(0.0, 1.0);
    vec4 rim = texture(tex, face_uv(rim_dir * 0.97));
    vec3 color;
    if (f.z >= 0.0) {
        vec4 face = texture(tex, face_uv(f.xy));
        color = mix(rim.rgb, face.rgb, face.a);
    } else {
        vec4 back = texture(mixed_tex, face_uv(vec2(-f.x, f.y)));
        color = mix(rim.rgb, back.rgb, back.a);
    }

    vec3 l = normalize(light_direction);
    float diffuse = max(dot(n, l), 0.0);
    float shine = pow(max(dot(reflect(-l, n), vec3(0.0, 0.0, 1.0)), 0.0), 24.0) * specular;
    color = color * (ambient + (1.0 - ambient) * diffuse) + vec3(shine);
    FRAG_COLOR = vec4(color, coverage) * COLOR;
}
