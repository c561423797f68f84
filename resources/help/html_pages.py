"""Writes the help as web pages, for systems that have no help viewer: one
page a topic, named by its id in lower case (MOVE_TIME -> move_time.html),
and the contents as index.html, from the same parsed sources as the help
file. The pages are Windows-1252 like the help file, link to each other by
relative names, and need nothing but a browser (no script, no other file).
"""

import html

from help_sources import CONTENTS_TOPIC, page_name

STYLE = """body { font-family: Arial, sans-serif; font-size: 10pt; margin: 1em 2em; max-width: 50em; }
h1 { font-size: 14pt; color: #000080; }
h2 { font-size: 11pt; color: #000080; margin-top: 1.2em; }
pre { font-family: "Courier New", monospace; margin-left: 2em; }
ul.contents { list-style: none; }
p.back { margin-top: 2em; font-size: 9pt; }"""


def inline_html(spans):
    out = []
    for span in spans:
        text = html.escape(span.text, quote=False)
        if span.kind == "bold":
            out.append(f"<b>{text}</b>")
        elif span.kind == "jump":
            out.append(f'<a href="{page_name(span.target)}">{text}</a>')
        else:
            out.append(text)
    return "".join(out)


def body_html(topic):
    """The paragraphs of a topic; neighbouring list items and contents
    entries share one list."""
    out = []
    open_list = None
    for paragraph in topic.paragraphs:
        wanted = {"item": "<ul>", "entry": '<ul class="contents">'}.get(paragraph.style)
        if open_list and wanted != open_list:
            out.append("</ul>")
            open_list = None
        if wanted and not open_list:
            out.append(wanted)
            open_list = wanted
        if paragraph.style == "title":
            out.append(f"<h1>{inline_html(paragraph.spans)}</h1>")
        elif paragraph.style == "heading":
            out.append(f"<h2>{inline_html(paragraph.spans)}</h2>")
        elif paragraph.style in ("item", "entry"):
            out.append(f"<li>{inline_html(paragraph.spans)}</li>")
        elif paragraph.style == "code":
            out.append("<pre>" + "\n".join(html.escape(line, quote=False) for line in paragraph.lines) + "</pre>")
        else:
            out.append(f"<p>{inline_html(paragraph.spans)}</p>")
    if open_list:
        out.append("</ul>")
    return "\n".join(out)


def page_html(help_file, topic):
    title = help_file.title if topic.context == CONTENTS_TOPIC else f"{topic.title} - {help_file.title}"
    back = "" if topic.context == CONTENTS_TOPIC else (
        f'<p class="back"><a href="{page_name(CONTENTS_TOPIC)}">{html.escape(help_file.title)}</a></p>\n')
    return (
        "<!DOCTYPE html>\n"
        "<html>\n<head>\n"
        '<meta charset="windows-1252">\n'
        f"<title>{html.escape(title)}</title>\n"
        f"<style>\n{STYLE}\n</style>\n"
        "</head>\n<body>\n"
        f"{body_html(topic)}\n{back}"
        "</body>\n</html>\n")


def help_pages(help_file, encode):
    """{file name: bytes} of every page, the contents first."""
    return {page_name(topic.context): encode(page_html(help_file, topic).replace("\n", "\r\n"))
            for topic in help_file.topics}
