"""Adds a Shader asset for each NAME.shader file.

OpenGL ES takes no initial values for uniforms, so they are moved out of the source and become the
defaults of the shader's materials.
"""
import re

INITIALISED = re.compile(r"(uniform\s+\w+\s+(\w+))\s*=\s*(?:vec\d)?([^;]+);")
NUMBER = re.compile(r"-?\d*\.?\d+")


def run(project):
    for path in project.files(".shader"):
        text = path.read_text()
        defaults = {name: [float(number) for number in NUMBER.findall(value)]
                    for _, name, value in INITIALISED.findall(text)}
        project.add(project.relative(path), {"asset": path.stem, "type": "Shader", "defaults": defaults,
                                             "source": INITIALISED.sub(r"\1;", text)})
