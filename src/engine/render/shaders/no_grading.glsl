// A picture that is not graded draws its colours as they are. Built into the programs rather
// than skipped by uGrade: a software GL may run the grade's maths for every pixel either way.
vec3 withOwnGlow(vec3 c) { return c; }
vec3 graded(vec3 c, float coverage) { return c; }
