import os,sys; sys.path.insert(0,os.path.dirname(os.path.abspath(__file__))); from pl import *
# 4110 fiddle-leaf fig: tall trunk, big violin-shaped leaves
def fiddle(x,y,rot,sc):
    return (f'<g transform="translate({x} {y}) rotate({rot}) scale({sc})">'
      '<path d="M0 0C-20 -6 -30 -22 -24 -40C-20 -52 -30 -62 -28 -76C-24 -96 -8 -104 4 -104C20 -102 32 -90 30 -72C28 -60 20 -54 24 -40C28 -22 18 -6 0 0Z" fill="{leaf-shade}" stroke="{ink}" stroke-width="4"/>'
      '<path d="M4 -104C20 -102 32 -90 30 -72C28 -60 20 -54 24 -40C28 -22 18 -6 0 0C12 -30 14 -70 4 -104Z" fill="{ink}" opacity="0.18"/>'
      '<path d="M0 -2C2 -30 4 -70 3 -100M1 -30L-14 -42M2 -54L16 -66M2 -72L-14 -84M1 -40L16 -50" fill="none" stroke="{leaf-light}" stroke-width="3"/>'
      '<path d="M-18 -78C-18 -88 -12 -94 -6 -96" fill="none" stroke="{leaf-light}" stroke-width="4"/></g>\n')
b='<g transform="scale(1.25)">\n'
b+=stem("M0 -60C-2 -100 4 -140 0 -190",8,"wood-shade")
for x,y,r,s in ((0,-110,-70,0.7),(0,-120,65,0.72),(0,-150,-55,0.75),(0,-158,50,0.7),(0,-185,-20,0.7),(0,-188,25,0.6),(0,-90,60,0.62),(-2,-80,-62,0.6)):
    b+=fiddle(x,y,r,s)
b+=pot("paper","paper-shade","paper-light","teal")
b+='</g>\n'
W('4110.svg',svg("Fiddle-leaf fig: a slim trunk with big violin-shaped leaves, in a cream pot with a teal band.","-140 -360 280 374",b,0.5))
