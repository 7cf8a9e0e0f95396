// Soft knee above which bright channels approach 1 instead of clipping.
vec3 HighlightRollOff(vec3 v, float knee)
{
    vec3 over = max(v - vec3(knee), vec3(0.0));
    vec3 soft = vec3(knee) + (1.0 - knee) * (vec3(1.0) - exp(-over / (1.0 - knee)));
    return clamp(mix(soft, v, lessThanEqual(v, vec3(knee))), 0.0, 1.0);
}
