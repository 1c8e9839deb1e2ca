"""Adds a Shader asset for each NAME.shader file."""


def run(project):
    for path in project.files(".shader"):
        project.add(project.relative(path), {"asset": path.stem, "type": "Shader", "source": path.read_text()})
