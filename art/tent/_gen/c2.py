# Sold potted plants for the deck: shelf plants and the three big floor plants.
import os,sys,math; sys.path.insert(0,os.path.dirname(os.path.abspath(__file__))); from pl import *

def sc(s,body): return f'<g transform="scale({s})">\n{body}</g>\n'

# 4361 string of pearls: trailing strands of green bead leaves spilling over the rim and the shelf edge
b=''
strands=[(-34,-60,-48,-4),(-26,-62,-44,24),(30,-60,46,10),(36,-60,54,30),(-14,-62,-22,-20),(18,-62,24,-14)]
for x0,y0,x1,y1 in strands:
    d=f'M{x0} {y0}C{x0+(x1-x0)*0.3:.0f} {y0-14} {x1} {y0+10} {x1} {y1}'
    b+=f'<path d="{d}" fill="none" stroke="{{leaf-shade}}" stroke-width="2.5"/>'
    for k in range(1,9):
        t=k/9
        # point on the cubic
        p0=(x0,y0);p1=(x0+(x1-x0)*0.3,y0-14);p2=(x1,y0+10);p3=(x1,y1)
        x=(1-t)**3*p0[0]+3*t*(1-t)**2*p1[0]+3*t*t*(1-t)*p2[0]+t**3*p3[0]
        y=(1-t)**3*p0[1]+3*t*(1-t)**2*p1[1]+3*t*t*(1-t)*p2[1]+t**3*p3[1]
        b+=f'<circle cx="{x:.0f}" cy="{y:.0f}" r="6.5" fill="{{leaf}}" stroke="{{ink}}" stroke-width="2.5"/><circle cx="{x-2:.0f}" cy="{y-2:.0f}" r="2" fill="{{leaf-light}}"/>'
    b+='\n'

# mound of pearls on the soil
for x,y in ((-24,-64),(-12,-68),(0,-66),(12,-70),(24,-64),(-6,-76),(8,-78),(18,-76)):
    b+=f'<circle cx="{x}" cy="{y}" r="7" fill="{{leaf}}" stroke="{{ink}}" stroke-width="2.5"/><circle cx="{x-2}" cy="{y-2}" r="2" fill="{{leaf-light}}"/>'
body=pot("paper","paper-shade","paper-light","teal")+b
W('4361.svg',svg("String of pearls: strands of round bead-like leaves spilling from a cream pot and over the shelf edge.","-52 -80 106 110",sc(0.85,body),0.32))

# 4391 kalanchoe: glossy scalloped leaves and dense heads of little four-petalled flowers
def scallop(x,y,rot,s,fill="leaf",shade="leaf-shade"):
    return (f'<g transform="translate({x} {y}) rotate({rot}) scale({s})"><path d="M0 0C-20 -6 -24 -20 -20 -30L-24 -36L-16 -40L-16 -48L-6 -48L0 -56L6 -48L16 -48L16 -40L24 -36L20 -30C24 -20 20 -6 0 0Z" fill="{{{fill}}}" stroke="{{ink}}" stroke-width="3"/>'
            f'<path d="M0 -2V-44" stroke="{{{shade}}}" stroke-width="2.5"/></g>')
b=stem("M-6 -60C-8 -80 -10 -96 -14 -110",3)+stem("M4 -60C8 -82 12 -96 16 -112",3)+stem("M0 -60V-118",3)
for x,y,r,s in ((-4,-60,-70,0.8),(4,-60,70,0.8),(-2,-66,-35,0.75),(2,-66,35,0.75),(0,-70,0,0.6)):
    b+=scallop(x,y,r,s)
for cx,cy in ((-14,-114),(16,-116),(0,-124)):
    for k in range(7):
        a=k*2*math.pi/7; x=cx+math.cos(a)*10; y=cy+math.sin(a)*7
        b+=f'<g transform="translate({x:.0f} {y:.0f})"><path d="M0 -6L3 -2L6 0L3 2L0 6L-3 2L-6 0L-3 -2Z" fill="{{rose}}" stroke="{{ink}}" stroke-width="1.8"/><circle r="1.6" fill="{{gold}}"/></g>'
    b+=f'<circle cx="{cx}" cy="{cy}" r="4" fill="{{rose-shade}}" stroke="{{ink}}" stroke-width="1.8"/>'
body=b+pot("teal")
W('4391.svg',svg("Kalanchoe: glossy scalloped leaves under dense heads of little red four-petalled flowers, in a teal pot.","-54 -136 108 144",sc(0.8,body),0.32))

# 4402 air plant: a silvery tillandsia with curling leaves and a pink bract, sitting in a seashell (no soil)
b='<path d="M-44 -6C-50 -30 -30 -44 0 -44C30 -44 50 -30 44 -6C30 2 -30 2 -44 -6Z" fill="{rose-light}" stroke="{ink}" stroke-width="4"/>'
b+='<path d="M-30 -40L-20 -4M-10 -44L-6 0M10 -44L6 0M30 -40L20 -4" stroke="{rose}" stroke-width="3"/>'
b+='<path d="M20 -42C34 -38 46 -26 44 -6C40 -4 36 -2 30 -2C38 -16 34 -32 20 -42Z" fill="{rose}" opacity="0.5"/>'
for rot,L,curl in ((-70,60,-30),(-45,70,-20),(-20,66,-10),(10,72,15),(35,68,25),(60,58,35),(-5,50,0)):
    a=math.radians(rot-90); x1=math.cos(a)*L; y1=-40+math.sin(a)*L
    cx=math.cos(math.radians(rot-90-curl))*L*0.6; cy=-40+math.sin(math.radians(rot-90-curl))*L*0.6
    b+=f'<path d="M0 -40Q{cx:.0f} {cy:.0f} {x1:.0f} {y1:.0f}" fill="none" stroke="{{ink}}" stroke-width="10"/><path d="M0 -40Q{cx:.0f} {cy:.0f} {x1:.0f} {y1:.0f}" fill="none" stroke="{{teal-light}}" stroke-width="5"/>'
b+='<path d="M0 -40C-8 -60 -4 -86 4 -100C12 -86 10 -60 0 -40Z" fill="{rose}" stroke="{ink}" stroke-width="3"/><path d="M4 -98L6 -112" stroke="{lilac-shade}" stroke-width="4"/>'
W('4402.svg',svg("Air plant: a silvery tillandsia with curling leaves and a pink flower spike, resting in a seashell instead of soil.","-60 -122 120 130",sc(0.75,b),0.3))

# 4403 nerve plant: a low mound of oval leaves netted with pale pink veins
def nerve(x,y,rot,s):
    return (f'<g transform="translate({x} {y}) rotate({rot}) scale({s})"><path d="M0 0C-22 -8 -24 -36 -10 -46C-4 -50 4 -50 10 -46C24 -36 22 -8 0 0Z" fill="{{leaf-shade}}" stroke="{{ink}}" stroke-width="3"/>'
            '<path d="M0 -2V-44M0 -12L-14 -18M0 -12L14 -18M0 -24L-15 -30M0 -24L15 -30M0 -34L-10 -40M0 -34L10 -40M-14 -18L-17 -30M14 -18L17 -30" fill="none" stroke="{rose-light}" stroke-width="2"/></g>')
b=''
for x,y,r,s in ((-20,-60,-70,0.9),(20,-60,70,0.9),(-12,-62,-40,0.95),(12,-62,40,0.95),(0,-62,-10,0.9),(-4,-64,18,0.8),(-26,-58,-95,0.75),(26,-58,95,0.75)):
    b+=nerve(x,y,r,s)
body=b+pot("gold","gold-shade","gold-light","paper-light")
W('4403.svg',svg("Nerve plant: a low mound of dark green oval leaves netted with pale pink veins, in a honey pot.","-60 -112 120 120",sc(0.8,body),0.32))

# 4421 geranium: round scalloped leaves with a dark zone ring and round heads of red flowers
def gleaf(x,y,s):
    pts=' '.join(f'{x+math.cos(k*math.pi/6)*s*(1+0.12*(k%2)):.0f} {y+math.sin(k*math.pi/6)*s*0.8*(1+0.12*(k%2)):.0f}' for k in range(12))
    return (f'<path d="M{pts}Z" fill="{{leaf}}" stroke="{{ink}}" stroke-width="3"/>'
            f'<ellipse cx="{x}" cy="{y}" rx="{s*0.6:.0f}" ry="{s*0.48:.0f}" fill="none" stroke="{{leaf-shade}}" stroke-width="4" opacity="0.8"/>')
b=stem("M-4 -60C-10 -90 -16 -110 -18 -124",3)+stem("M6 -60C12 -90 16 -104 22 -116",3)
for x,y,s in ((-30,-66,20),(30,-68,20),(-10,-74,22),(14,-78,20),(0,-64,18)):
    b+=gleaf(x,y,s)
for cx,cy in ((-18,-128),(22,-120)):
    for k in range(8):
        a=k*2*math.pi/8; x=cx+math.cos(a)*12; y=cy+math.sin(a)*10
        b+=f'<g transform="translate({x:.0f} {y:.0f}) rotate({k*45})"><path d="M0 0C-6 -2 -8 -8 -4 -10C-2 -12 2 -12 4 -10C8 -8 6 -2 0 0Z" fill="{{rose-shade}}" stroke="{{ink}}" stroke-width="1.8"/></g>'
    b+=f'<circle cx="{cx}" cy="{cy}" r="7" fill="{{rose}}" stroke="{{ink}}" stroke-width="2"/><circle cx="{cx}" cy="{cy}" r="2.5" fill="{{rose-light}}"/>'
body=b+pot("rose")
W('4421.svg',svg("Geranium: round scalloped leaves with a dark ring and two round heads of scarlet flowers, in a terracotta pot.","-56 -122 112 130",sc(0.78,body),0.32))

# 4430 miniature rose: a little bush of small toothed leaves and pink cupped roses
def rose_bloom(x,y,s,c="rose"):
    return (f'<g transform="translate({x} {y}) scale({s})"><circle r="14" fill="{{{c}}}" stroke="{{ink}}" stroke-width="3"/>'
            f'<path d="M-8 -4C-6 -12 6 -12 8 -4M-10 4C-4 12 4 12 10 4M-4 0C-4 -6 4 -6 4 0C4 4 -2 4 -2 0" fill="none" stroke="{{{c}-shade}}" stroke-width="2.5"/>'
            f'<path d="M-10 -6C-8 -10 -4 -12 0 -12" fill="none" stroke="{{{c}-light}}" stroke-width="3"/></g>')
b=stem("M0 -60C-4 -80 -14 -96 -20 -110",3,"leaf-shade")+stem("M0 -60C6 -84 12 -96 18 -108",3,"leaf-shade")+stem("M0 -60V-118",3,"leaf-shade")
for x,y,r in ((-14,-80,-60),(14,-84,60),(-20,-98,-30),(18,-96,30),(0,-92,-10),(6,-104,20),(-8,-108,-20),(-26,-70,-80),(26,-72,80)):
    b+=leaf(x,y,r,0.28)
for x,y,s in ((-20,-112,0.9),(18,-110,0.95),(0,-122,1.0)):
    b+=rose_bloom(x,y,s)
b+='<path d="M30 -90C36 -98 40 -100 38 -108C34 -100 30 -98 30 -90Z" fill="{rose-light}" stroke="{ink}" stroke-width="2.5"/>'
body=b+pot("paper","paper-shade","paper-light","rose")
W('4430.svg',svg("Miniature rose: a little bush of toothed leaves with three pink cupped roses and a bud, in a cream pot with a rose band.","-54 -124 108 132",sc(0.78,body),0.32))

# 4433 peperomia: round leaves striped like watermelons on red stalks
def melon(x,y,rot,s):
    return (f'<g transform="translate({x} {y}) rotate({rot}) scale({s})"><path d="M0 0C-22 -4 -26 -30 -14 -42C-6 -50 6 -50 14 -42C26 -30 22 -4 0 0Z" fill="{{teal-shade}}" stroke="{{ink}}" stroke-width="3"/>'
            '<path d="M0 -2C-10 -14 -12 -30 -6 -46M0 -2C-2 -16 -2 -32 0 -48M0 -2C10 -14 12 -30 6 -46M0 -2C-16 -10 -20 -24 -14 -40M0 -2C16 -10 20 -24 14 -40" fill="none" stroke="{teal-light}" stroke-width="2.5"/></g>')
b=''
for x,y,r,s,sx,sy in ((-22,-84,-55,0.75,-8,-60),(22,-86,55,0.75,8,-60),(-8,-96,-18,0.8,-2,-60),(12,-98,20,0.72,2,-60),(0,-78,0,0.65,0,-60)):
    b+=f'<path d="M{sx} {sy}Q{(sx+x)/2:.0f} {sy-10} {x} {y}" fill="none" stroke="{{ink}}" stroke-width="7"/><path d="M{sx} {sy}Q{(sx+x)/2:.0f} {sy-10} {x} {y}" fill="none" stroke="{{rose-shade}}" stroke-width="3"/>'
    b+=melon(x,y,r,s)
body=b+pot("lilac")
W('4433.svg',svg("Peperomia: round leaves striped silver like little watermelons, on red stalks, in a lilac pot.","-56 -124 112 132",sc(0.78,body),0.32))

# 4341 hydrangea: big mophead clusters of blue and lilac florets above broad toothed leaves
def mop(cx,cy,r,c1,c2):
    s=f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{{{c1}}}" stroke="{{ink}}" stroke-width="4"/>'
    for k in range(14):
        a=k*2.4; rr=r*0.75*math.sqrt((k+0.5)/14)
        x=cx+math.cos(a)*rr; y=cy+math.sin(a)*rr
        s+=f'<g transform="translate({x:.0f} {y:.0f}) rotate({k*23})"><path d="M0 -7L6 0L0 7L-6 0Z" fill="{{{c2}}}" stroke="{{{c2}-shade}}" stroke-width="1.8"/><circle r="1.6" fill="{{paper-light}}"/></g>'
    s+=f'<path d="M{cx-r*0.6:.0f} {cy-r*0.5:.0f}C{cx-r*0.4:.0f} {cy-r*0.8:.0f} {cx-r*0.1:.0f} {cy-r*0.9:.0f} {cx+r*0.1:.0f} {cy-r*0.9:.0f}" fill="none" stroke="{{paper-light}}" stroke-width="4"/>'
    return s
b=stem("M-6 -60C-14 -100 -30 -130 -40 -150",5,"leaf-shade")+stem("M6 -60C14 -100 28 -122 38 -140",5,"leaf-shade")+stem("M0 -60C0 -110 2 -150 4 -176",5,"leaf-shade")
for x,y,r,s in ((-30,-70,-75,0.75),(30,-72,75,0.75),(-36,-100,-55,0.7),(34,-98,55,0.72),(-10,-110,-25,0.65),(14,-112,25,0.65),(-22,-126,-40,0.55),(22,-124,40,0.55)):
    b+=leaf(x,y,r,s)
b+=mop(-40,-156,34,"teal-light","teal")+mop(38,-146,32,"lilac-light","lilac")+mop(4,-186,36,"teal-light","lilac")
body=b+pot("paper","paper-shade","paper-light","teal").replace('transform="translate(0 0)"','transform="scale(1.3)"')
W('4341.svg',svg("Hydrangea: three big mophead clusters of blue and lilac florets above broad toothed leaves, in a large cream pot.","-90 -240 180 250",body,0.5))

# 4350 yucca: a stout cane trunk topped with two rosettes of stiff sword leaves
def rosette(cx,cy,n,L,spread=150):
    s=''
    for k in range(n):
        a=-90-spread/2+spread*k/(n-1)
        r=math.radians(a); x=cx+math.cos(r)*L; y=cy+math.sin(r)*L*0.95
        px,py=-math.sin(r)*7,math.cos(r)*7
        tone=('leaf','leaf-light') if k%2 else ('leaf-shade','leaf')
        s+=f'<path d="M{cx+px:.0f} {cy+py:.0f}L{x:.0f} {y:.0f}L{cx-px:.0f} {cy-py:.0f}Z" fill="{{{tone[0]}}}" stroke="{{ink}}" stroke-width="3"/><path d="M{cx:.0f} {cy:.0f}L{cx+(x-cx)*0.8:.0f} {cy+(y-cy)*0.8:.0f}" stroke="{{{tone[1]}}}" stroke-width="2"/>'
    return s
b='<path d="M-10 -60C-12 -100 -14 -140 -30 -170L-14 -174C-2 -140 4 -100 8 -60Z" fill="{wood}" stroke="{ink}" stroke-width="4"/>'
b+='<path d="M6 -60C10 -110 18 -160 30 -206L44 -202C34 -160 26 -110 22 -60Z" fill="{wood}" stroke="{ink}" stroke-width="4"/>'
b+='<path d="M-10 -80h16M-12 -110h16M-16 -140h12M10 -90h12M14 -130h12M20 -170h12" stroke="{wood-shade}" stroke-width="3"/>'
b+=rosette(-22,-172,11,70,200)+rosette(37,-204,11,76,200)
body=b+pot("teal")
W('4350.svg',svg("Yucca: two stout ringed canes, each crowned with a rosette of stiff sword-shaped leaves, in a teal pot.","-110 -290 230 300",sc(1.0,body),0.45))

# 4460 camellia: a bushy shrub of glossy dark leaves with layered pink flowers and a fallen petal
def camellia(x,y,s,c="rose"):
    out=f'<g transform="translate({x} {y}) scale({s})">'
    for k in range(6):
        a=k*60
        out+=f'<g transform="rotate({a})"><path d="M0 0C-12 -6 -14 -20 0 -24C14 -20 12 -6 0 0Z" fill="{{{c}-light}}" stroke="{{ink}}" stroke-width="2.5"/></g>'
    for k in range(5):
        a=k*72+36
        out+=f'<g transform="rotate({a})"><path d="M0 0C-8 -4 -10 -14 0 -16C10 -14 8 -4 0 0Z" fill="{{{c}}}" stroke="{{ink}}" stroke-width="2.5"/></g>'
    out+=f'<circle r="5" fill="{{gold}}" stroke="{{ink}}" stroke-width="2"/></g>'
    return out
b=stem("M0 -60C-4 -100 -2 -130 0 -160",6,"wood-shade")
for x,y,r,s in ((-36,-86,-80,0.5),(36,-88,80,0.5),(-40,-112,-60,0.52),(40,-110,60,0.52),(-30,-140,-40,0.5),(30,-138,40,0.5),(-14,-160,-20,0.48),(14,-162,20,0.48),(0,-100,-10,0.46),(-50,-130,-70,0.45),(50,-128,70,0.45),(0,-176,0,0.44)):
    b+=leaf(x,y,r,s,"leaf-shade","leaf-shade","leaf")
for x,y,s in ((-46,-142,1.0),(42,-124,1.05),(-6,-186,1.0),(20,-160,0.8),(-30,-104,0.85)):
    b+=camellia(x,y,s)
b+='<path d="M40 -2C46 -8 54 -6 52 0C48 4 42 2 40 -2Z" fill="{rose-light}" stroke="{ink}" stroke-width="2.5"/>'
body=b+pot("wood","wood-shade","wood-light","rose").replace('transform="translate(0 0)"','transform="scale(1.2)"')
W('4460.svg',svg("Camellia: a bushy shrub of glossy dark leaves set with layered pink flowers, one petal fallen by the pot.","-90 -220 180 230",body,0.48))
