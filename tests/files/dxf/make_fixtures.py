#!/usr/bin/python3
"""Writes the sketches the DXF import tests read, with ezdxf (Debian's
python3-ezdxf) as a CAD program writes them. Run it in this folder to make
them again; the tests read the files as committed."""
import ezdxf


def sketch(version, units=None):
    doc = ezdxf.new(version)
    if units is not None:
        doc.header["$INSUNITS"] = units
    doc.layers.add("PULLEYS")
    doc.layers.add("FRAME")
    return doc, doc.modelspace()


# R12: no $INSUNITS (millimetres); a frame of lines and a text on another layer.
doc, msp = sketch("R12")
msp.add_circle((0, 0), 30, dxfattribs={"layer": "PULLEYS"})
msp.add_circle((0, 150), 25, dxfattribs={"layer": "PULLEYS"})
msp.add_circle((200, 20), 40, dxfattribs={"layer": "PULLEYS"})
msp.add_circle((100, 60), 5, dxfattribs={"layer": "FRAME"})
msp.add_line((-50, -50), (250, -50), dxfattribs={"layer": "FRAME"})
msp.add_line((250, -50), (250, 200), dxfattribs={"layer": "FRAME"})
msp.add_text("motor", dxfattribs={"layer": "FRAME"})
doc.saveas("ezdxf_r12.dxf")

# R2010 in inches.
doc, msp = sketch("R2010", units=1)
msp.add_circle((0, 0), 1, dxfattribs={"layer": "PULLEYS"})
msp.add_circle((5, 0), 0.5, dxfattribs={"layer": "PULLEYS"})
msp.add_circle((2.5, 4), 0.75, dxfattribs={"layer": "PULLEYS"})
msp.add_arc((0, 0), 2, 0, 90, dxfattribs={"layer": "FRAME"})
doc.saveas("ezdxf_r2010_inches.dxf")

# R2010 in metres, with a pulley drawn once as a block and inserted twice:
# turned by 90 degrees at twice its size, and mirrored. The block's circle
# on layer 0 takes the insert's layer.
doc, msp = sketch("R2010", units=6)
block = doc.blocks.new("PULLEY", base_point=(0.01, 0))
block.add_circle((0.03, 0), 0.01)
msp.add_circle((0, 0), 0.02, dxfattribs={"layer": "PULLEYS"})
msp.add_blockref("PULLEY", (0.2, 0), dxfattribs={
    "layer": "PULLEYS", "xscale": 2, "yscale": 2, "rotation": 90})
msp.add_blockref("PULLEY", (0.1, 0.15), dxfattribs={"layer": "PULLEYS", "xscale": -1})
msp.add_blockref("PULLEY", (0.1, -0.3), dxfattribs={"layer": "FRAME"})
doc.saveas("ezdxf_blocks_metres.dxf")


def librecad(path):
    """LibreCAD's DXF 2007 as its writer (libdxfrw) lays it out: handles,
    owners and subclass markers on every entity, group codes right-aligned
    in three columns, a UTF-8 layer name; LibreCAD itself is not needed."""
    def g(code, value):
        return "%3d\n%s\n" % (code, value)
    out = [g(999, "dxfrw 0.6.3"), g(0, "SECTION"), g(2, "HEADER"),
           g(9, "$ACADVER"), g(1, "AC1021"), g(9, "$HANDSEED"), g(5, "20000"),
           g(9, "$INSUNITS"), g(70, 4), g(0, "ENDSEC"),
           g(0, "SECTION"), g(2, "TABLES"), g(0, "TABLE"), g(2, "LAYER"), g(5, "2"),
           g(330, "0"), g(100, "AcDbSymbolTable"), g(70, 2)]
    for handle, name in (("10", "0"), ("11", "プーリ")):
        out += [g(0, "LAYER"), g(5, handle), g(330, "2"), g(100, "AcDbSymbolTableRecord"),
                g(100, "AcDbLayerTableRecord"), g(2, name), g(70, 0), g(62, 7),
                g(6, "CONTINUOUS"), g(370, -3), g(390, "F")]
    out += [g(0, "ENDTAB"), g(0, "ENDSEC"),
            g(0, "SECTION"), g(2, "BLOCKS"), g(0, "BLOCK"), g(5, "20"), g(330, "1F"),
            g(100, "AcDbEntity"), g(8, "0"), g(100, "AcDbBlockBegin"), g(2, "*Model_Space"),
            g(70, 0), g(10, 0), g(20, 0), g(30, 0), g(3, "*Model_Space"), g(1, ""),
            g(0, "ENDBLK"), g(5, "21"), g(330, "1F"), g(100, "AcDbEntity"), g(8, "0"),
            g(100, "AcDbBlockEnd"), g(0, "ENDSEC"),
            g(0, "SECTION"), g(2, "ENTITIES")]
    circles = [("0", 0, 0, 30), ("プーリ", 0, 0, 30), ("プーリ", 120.5, -10, 20),
               ("プーリ", 60, 95.25, 12.5)]
    for k, (layer, x, y, r) in enumerate(circles):
        out += [g(0, "CIRCLE"), g(5, "%X" % (0x30 + k)), g(330, "1F"), g(100, "AcDbEntity"),
                g(8, layer), g(6, "ByLayer"), g(62, 256), g(370, -1), g(100, "AcDbCircle"),
                g(10, x), g(20, y), g(30, 0), g(40, r)]
    out += [g(0, "LWPOLYLINE"), g(5, "40"), g(330, "1F"), g(100, "AcDbEntity"), g(8, "0"),
            g(100, "AcDbPolyline"), g(90, 2), g(70, 0), g(10, -40), g(20, -40), g(10, 160),
            g(20, -40), g(0, "ENDSEC"), g(0, "EOF")]
    with open(path, "w", encoding="utf-8", newline="\r\n") as f:
        f.write("".join(out))


librecad("librecad_2007.dxf")
