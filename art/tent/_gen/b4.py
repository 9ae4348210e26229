# Redraws: parlour palm, echeveria, a slimmer rubber plant, a smaller aloe.
import os,sys,math; sys.path.insert(0,os.path.dirname(os.path.abspath(__file__))); from pl import *

def leaflet(x,y,ang,L,w,fill,shade):
    """A narrow pointed leaflet from (x, y) along angle ang (degrees, svg y down)."""
    a=math.radians(ang); dx,dy=math.cos(a),math.sin(a); px,py=-dy,dx
    tx,ty=x+dx*L,y+dy*L
    m1=(x+dx*L*0.45+px*w, y+dy*L*0.45+py*w); m2=(x+dx*L*0.45-px*w, y+dy*L*0.45-py*w)
    d=f'M{x:.1f} {y:.1f}Q{m1[0]:.1f} {m1[1]:.1f} {tx:.1f} {ty:.1f}Q{m2[0]:.1f} {m2[1]:.1f} {x:.1f} {y:.1f}Z'
    vein=f'M{x:.1f} {y:.1f}L{x+dx*L*0.8:.1f} {y+dy*L*0.8:.1f}'
    return (f'<path d="{d}" fill="{{{fill}}}" stroke="{{ink}}" stroke-width="2.6"/>'
            f'<path d="{vein}" stroke="{{{shade}}}" stroke-width="1.6" fill="none"/>\n')

# 4101 parlour palm: bare green canes, each ending in an arching frond of long drooping leaflets
def palmfrond(x0,top,lean,reach,droop,n=8,L0=40):
    # cane: nearly straight from the soil up to the frond's start
    cx,cy=x0+lean*0.35,top
    out=stem(f'M{x0} -56Q{x0+lean*0.1:.0f} {(top-56)/2:.0f} {cx:.0f} {cy:.0f}',4,"leaf-shade")
    pts=[]; ang=-90+lean*0.9
    x,y=cx,cy
    for k in range(n+1):
        pts.append((x,y,ang))
        a=math.radians(ang); x+=math.cos(a)*reach/n; y+=math.sin(a)*reach/n
        ang+=droop/n*(1 if lean>=0 else -1)
    d='M'+' L'.join(f'{p[0]:.0f} {p[1]:.0f}' for p in pts)
    leaves=''
    for k in range(1,n+1):
        x,y,a=pts[k]
        L=L0*(1-0.45*k/n)
        for sg in (-1,1):
            la=a+sg*48
            # gravity: the long leaflets droop, the lower one more
            down=90-la
            while down>180: down-=360
            while down<-180: down+=360
            la=la+down*(0.3 if sg*(1 if a>-90 else -1)>0 else 0.15)
            leaves+=leaflet(x,y,la,L,7,"leaf" if sg<0 else "leaf-light","leaf-shade")
    return out+stem(d,3,"leaf-shade")+leaves
b=''
for x0,top,lean,reach,droop,n,L0 in ((-6,-160,-60,100,70,6,62),(6,-168,62,100,70,6,62),(-3,-205,-28,90,80,5,58),(4,-212,30,86,80,5,56),(0,-240,-6,60,50,4,48)):
    b+=palmfrond(x0,top,lean,reach,droop,n,L0)
# a new frond still furled, a little story of growth
b+=stem('M2 -58Q6 -110 10 -140',3,"leaf-light")+'<path d="M10 -140l-4 -16 8 2z" fill="{leaf-light}" stroke="{ink}" stroke-width="2.5"/>\n'
b+=pot("wood","wood-shade","wood-light","paper-shade")
W('4101.svg',svg("Parlour palm: slender bare canes, each topped by an arching frond of long drooping leaflets, one new frond still furled, in a wooden planter.","-140 -330 280 344",b,0.5))

# 4162 echeveria: a wide, low rosette of spoon-shaped leaves with rosy tips, seen from the side
def spoon(ang,L,w,fill,shade,sy=1.0):
    pts=f'M0 0C{-w*0.9:.1f} {-L*0.3:.1f} {-w:.1f} {-L*0.78:.1f} 0 {-L:.1f}C{w:.1f} {-L*0.78:.1f} {w*0.9:.1f} {-L*0.3:.1f} 0 0Z'
    sh=f'M0 {-L:.1f}C{w:.1f} {-L*0.78:.1f} {w*0.9:.1f} {-L*0.3:.1f} 0 0C{w*0.35:.1f} {-L*0.35:.1f} {w*0.4:.1f} {-L*0.75:.1f} 0 {-L:.1f}Z'
    tip=f'M0 {-L:.1f}C{w*0.35:.1f} {-L*0.92:.1f} {w*0.5:.1f} {-L*0.86:.1f} {w*0.55:.1f} {-L*0.82:.1f}L{-w*0.55:.1f} {-L*0.82:.1f}C{-w*0.5:.1f} {-L*0.86:.1f} {-w*0.35:.1f} {-L*0.92:.1f} 0 {-L:.1f}Z'
    return (f'<g transform="rotate({ang:.0f}) scale(1 {sy})"><path d="{pts}" fill="{{{fill}}}"/><path d="{sh}" fill="{{{shade}}}"/>'
            f'<path d="{tip}" fill="{{rose}}"/><path d="{pts}" fill="none" stroke="{{ink}}" stroke-width="3"/></g>')
b='<g transform="translate(0 -66)">'
for a in (-62,-38,-14,14,38,62): b+=spoon(a,34,13,"teal-light","teal")           # back row, upright
for a in (-86,86,-74,74): b+=spoon(a,52,16,"teal","teal-shade",0.9)              # wide side leaves
for a in (-50,-24,0,24,50): b+=spoon(a,38,15,"teal-light","teal")               # middle ring
for a in (-108,108,-126,126): b+=spoon(a,40,15,"teal","teal-shade",0.8)          # front leaves, tipping down over the rim
for a in (-18,0,18): b+=spoon(a,20,9,"leaf-light","teal")                         # tight new heart
b+='</g>\n'
b+='<g transform="translate(0 2) scale(0.95 0.72)">'+pot("lilac")+'</g>'
b+='<path d="M30 -64q8 -6 10 2" fill="{teal-light}" stroke="{ink}" stroke-width="2.5"/>\n'  # a fallen leaf pup on the rim
W('4162.svg',svg("Echeveria: a wide, low rosette of plump spoon-shaped blue-green leaves with rosy tips, in a squat lilac pot; a baby leaf rooting on the rim.","-70 -120 140 128",b,0.34))

# 4120 rubber plant: upright and slim, so it keeps clear of the arcade corner
def oval(x,y,rot,sc):
    return (f'<g transform="translate({x} {y}) rotate({rot}) scale({sc})">'
      '<path d="M0 0C-26 -14 -30 -60 -12 -86C-6 -94 6 -94 12 -86C30 -60 26 -14 0 0Z" fill="{teal-shade}" stroke="{ink}" stroke-width="4"/>'
      '<path d="M0 0C14 -30 16 -66 8 -90C30 -60 26 -14 0 0Z" fill="{ink}" opacity="0.2"/>'
      '<path d="M0 -2V-84" stroke="{rose-light}" stroke-width="3"/>'
      '<path d="M-12 -56C-12 -70 -8 -78 -2 -82" fill="none" stroke="{teal-light}" stroke-width="5"/></g>\n')
b=stem("M0 -60C4 -110 -4 -170 2 -236",8,"wood-shade")
for x,y,r,s in ((2,-100,-52,0.62),(0,-112,50,0.64),(0,-142,-42,0.66),(2,-152,44,0.66),(1,-184,-34,0.62),(2,-194,34,0.6),(2,-220,-16,0.52),(2,-226,18,0.5)):
    b+=oval(x,y,r,s)
b+='<path d="M2 -236C-2 -250 2 -264 8 -270C10 -258 8 -246 2 -236Z" fill="{rose}" stroke="{ink}" stroke-width="3"/>\n'
b+=pot("gold","gold-shade","gold-light","paper-light")
W('4120.svg',svg("Rubber plant: an upright stem of glossy dark oval leaves with pink midribs and a red sheath at the tip, in a honey pot.","-64 -280 128 294",b,0.45))

# 4140 aloe vera: a small pot, low enough for the front row
def spear(rot,L,w=11):
    pts=f'M{-w} 0C{-w} {-L*0.5} -3 {-L*0.9} 0 {-L}C3 {-L*0.9} {w} {-L*0.5} {w} 0Z'
    teeth="".join(f'M{-w+ (w-2)*k/5:.0f} {-L*k/5.5:.0f}l-5 -3' for k in range(1,5))+"".join(f'M{w-(w-2)*k/5:.0f} {-L*k/5.5:.0f}l5 -3' for k in range(1,5))
    return (f'<g transform="rotate({rot})"><path d="{teeth}" stroke="{{ink}}" stroke-width="3"/>'
      f'<path d="{pts}" fill="{{teal}}" stroke="{{ink}}" stroke-width="4"/>'
      f'<path d="M3 {-L*0.15}C6 {-L*0.4} 4 {-L*0.7} 1 {-L*0.9}C{w-2} {-L*0.5} {w} {-L*0.3} {w} 0Z" fill="{{teal-shade}}"/>'
      f'<g fill="{{teal-light}}"><circle cx="-4" cy="{-L*0.3}" r="2.5"/><circle cx="-3" cy="{-L*0.5}" r="2.5"/><circle cx="-5" cy="{-L*0.68}" r="2"/></g></g>\n')
b='<g transform="scale(0.68)">\n<g transform="translate(0 -58)">'
for r,L in ((-55,60),(50,58),(-28,78),(26,80),(-8,90),(8,72)):
    b+=spear(r,L)
b+='</g>'+pot("rose")+'</g>\n'
W('4140.svg',svg("Aloe vera: thick toothed blue-green spears in a little terracotta pot.","-60 -112 120 120",b,0.28))
