# Prize plants, third batch: the deck floor plants and the little shelf prizes, each in the lilac
# moonlight pot with the gold star band.
import os,sys,math; sys.path.insert(0,os.path.dirname(os.path.abspath(__file__))); from pl import *
from c3 import prizepot, sc
from c4 import oval

def pet(cx,cy,a,rx,ry,c,off):
    return f'<ellipse cx="0" cy="{-off}" rx="{rx}" ry="{ry}" transform="translate({cx} {cy}) rotate({a})" fill="{{{c}}}" stroke="{{ink}}" stroke-width="3"/>'

# 4340 hibiscus: a bushy shrub of glossy toothed leaves and big red flowers with long stamen columns
def hib(x,y,s,rot=0):
    b=''.join(pet(0,0,a,18,22,"rose-shade",18) for a in (0,72,144,216,288))
    b+=''.join(f'<path d="M0 0L{24*math.sin(math.radians(a)):.0f} {-24*math.cos(math.radians(a)):.0f}" stroke="{{rose}}" stroke-width="2"/>' for a in (0,72,144,216,288))
    b+='<circle r="8" fill="{rose}" stroke="{ink}" stroke-width="2"/><path d="M0 0C8 -14 14 -26 22 -40" fill="none" stroke="{ink}" stroke-width="6"/><path d="M0 0C8 -14 14 -26 22 -40" fill="none" stroke="{rose-light}" stroke-width="2.5"/>'
    b+='<g fill="{gold}" stroke="{ink}" stroke-width="1.5"><circle cx="22" cy="-42" r="3.5"/><circle cx="16" cy="-36" r="3"/><circle cx="26" cy="-34" r="3"/></g>'
    b+='<path d="M-14 -20C-20 -26 -22 -32 -20 -38" fill="none" stroke="{rose}" stroke-width="3"/>'
    return f'<g transform="translate({x} {y}) rotate({rot}) scale({s})">{b}</g>\n'
b=stem("M0 -60C-4 -110 -10 -150 -16 -190",6,"wood")+stem("M2 -62C20 -100 34 -130 40 -160",5,"wood")+stem("M-2 -62C-30 -90 -46 -110 -54 -130",5,"wood")
for x,y,r,s in ((-60,-120,-60,1.0),(-40,-150,-30,1.0),(-20,-196,-10,0.95),(10,-180,15,1.0),(44,-164,30,1.0),(56,-120,60,1.0),(-30,-96,-80,0.9),(30,-100,70,0.9),(0,-140,0,1.0),(-6,-110,-20,0.9),(24,-136,40,0.9)):
    b+=leaf(x,y,r,s*0.8)
b+=hib(-48,-150,1.1,-20)+hib(32,-178,1.2,10)+hib(-10,-212,0.9,0)
b+='<path d="M60 -96C66 -104 66 -114 60 -118C54 -110 54 -102 60 -96Z" fill="{rose-shade}" stroke="{ink}" stroke-width="2.5"/>'
b+=prizepot("scale(1.3)")
W('4340.svg',svg("Hibiscus: a bushy shrub of glossy leaves with big scarlet flowers, each with a long gold-tipped stamen column, in a large lilac prize pot.","-110 -260 220 270",b,0.5))

# 4351 amaryllis: a tall bare stalk crowned with four big red trumpets, strap leaves below
def trumpet(rot):
    return (f'<g transform="translate(0 -290) rotate({rot}) scale(1.5)">'
            '<path d="M0 0C-6 -20 -30 -50 -36 -70C-20 -80 20 -80 36 -70C30 -50 6 -20 0 0Z" fill="{rose-shade}" stroke="{ink}" stroke-width="3.5"/>'
            '<path d="M-36 -70C-20 -80 20 -80 36 -70C26 -62 -26 -62 -36 -70Z" fill="{rose}" stroke="{ink}" stroke-width="3"/>'
            '<path d="M0 -6C-4 -26 -10 -46 -14 -64M0 -6C4 -26 10 -46 14 -64" fill="none" stroke="{rose-light}" stroke-width="3"/>'
            '<path d="M0 -40C-4 -60 -6 -76 -10 -86M0 -40C2 -62 4 -78 8 -88" fill="none" stroke="{paper-light}" stroke-width="2"/>'
            '<circle cx="-10" cy="-88" r="3" fill="{gold}"/><circle cx="8" cy="-90" r="3" fill="{gold}"/></g>')
b=''
for x,r,L in ((-10,-24,1.1),(10,22,1.0),(-4,-8,1.25),(6,10,0.95)):
    b+=f'<g transform="translate({x} -60) rotate({r})"><path d="M-7 0C-9 -60 -8 {-100*L:.0f} 0 {-120*L:.0f}C8 {-100*L:.0f} 9 -60 7 0Z" fill="{{leaf}}" stroke="{{ink}}" stroke-width="3.5"/><path d="M0 -4V{-110*L:.0f}" stroke="{{leaf-shade}}" stroke-width="3"/></g>'
b+=stem("M0 -60V-290",9,"leaf")+'<path d="M-3 -70V-280" stroke="{leaf-light}" stroke-width="3"/>'
b+=trumpet(-108)+trumpet(104)+trumpet(-40)+trumpet(44)
b+='<path d="M-8 -292C-6 -306 6 -306 8 -292Z" fill="{leaf-shade}" stroke="{ink}" stroke-width="2.5"/>'
b+=prizepot("scale(1.2)")
W('4351.svg',svg("Amaryllis: a tall stout stalk crowned with four big scarlet trumpet flowers, long strap leaves below, in a lilac prize pot.","-100 -322 200 332",sc(0.74,b),0.4))

# 4353 croton: stiff leathery leaves splashed gold and red along their veins
def croton(x,y,rot,s,base,vein):
    return (f'<g transform="translate({x} {y}) rotate({rot}) scale({s})"><path d="M0 0C-18 -20 -22 -60 0 -96C22 -60 18 -20 0 0Z" fill="{{{base}}}" stroke="{{ink}}" stroke-width="3.5"/>'
            f'<path d="M0 -4V-90" stroke="{{{vein}}}" stroke-width="5"/>'
            f'<path d="M0 -24L-12 -34M0 -24L12 -34M0 -46L-13 -58M0 -46L13 -58M0 -68L-9 -78M0 -68L9 -78" stroke="{{{vein}}}" stroke-width="2.5"/>'
            '<g fill="{gold-light}"><circle cx="-8" cy="-40" r="3"/><circle cx="7" cy="-64" r="2.5"/><circle cx="9" cy="-20" r="2"/></g></g>\n')
b=stem("M0 -60V-120",6,"wood")
for x,y,r,s,c,v in ((-6,-70,-70,0.8,"leaf-shade","gold"),(6,-70,68,0.8,"rose-shade","gold"),(-4,-90,-45,0.9,"leaf","gold"),(4,-92,42,0.9,"gold-shade","rose-shade"),
                    (-2,-110,-20,1.0,"rose-shade","gold-light"),(2,-112,18,1.0,"leaf-shade","rose"),(0,-120,0,1.1,"gold","rose-shade"),(-4,-116,-60,0.8,"gold","leaf-shade"),(4,-118,62,0.8,"leaf","gold")):
    b+=croton(x,y,r,s,c,v)
b+=prizepot("scale(1.2)")
W('4353.svg',svg("Croton: stiff leathery leaves in green, gold and crimson, their veins painted bright, in a lilac prize pot with gold stars.","-110 -240 220 250",sc(0.85,b),0.42))

SH=0.62  # shelf prizes: a smaller pot
# 4390 cyclamen: swept-back rose petals on bent stalks over silver-marbled heart leaves
def cyc(x,y,rot):
    return (f'<g transform="translate({x} {y}) rotate({rot})"><path d="M0 0C-2 -6 -6 -8 -10 -12" fill="none" stroke="{{ink}}" stroke-width="2.5"/>'
            '<path d="M-4 -4C-20 -10 -22 -36 -12 -54C-6 -40 -2 -24 -4 -4Z" fill="{rose}" stroke="{ink}" stroke-width="3"/>'
            '<path d="M4 -4C20 -10 22 -36 12 -54C6 -40 2 -24 4 -4Z" fill="{rose-shade}" stroke="{ink}" stroke-width="3"/>'
            '<path d="M0 -4C-6 -20 -4 -44 0 -58C4 -44 6 -20 0 -4Z" fill="{rose-light}" stroke="{ink}" stroke-width="3"/>'
            '<path d="M-6 -6C-2 0 2 0 6 -6" fill="none" stroke="{lilac-shade}" stroke-width="4"/></g>')
def heart(x,y,rot,s):
    return (f'<g transform="translate({x} {y}) rotate({rot}) scale({s})"><path d="M0 0C-20 -4 -30 -20 -24 -34C-18 -44 -6 -42 0 -34C6 -42 18 -44 24 -34C30 -20 20 -4 0 0Z" fill="{{leaf-shade}}" stroke="{{ink}}" stroke-width="3"/>'
            '<path d="M0 -8C-12 -10 -16 -20 -12 -28C-8 -32 -4 -30 0 -26C4 -30 8 -32 12 -28C16 -20 12 -10 0 -8Z" fill="none" stroke="{paper-light}" stroke-width="3" opacity="0.8"/></g>')
b=''.join(heart(x,-58,r,0.85) for x,r in ((-24,-60),(24,60),(-10,-25),(12,28),(0,0)))
for x,top,r in ((-18,-96,-14),(4,-104,0),(24,-92,16)):
    b+=stem(f"M{x*0.3:.0f} -60C{x} -90 {x} -110 {x} {top}",2.5)+cyc(x,top+4,r)
b+=prizepot()
W('4390.svg',svg("Cyclamen: rose flowers with swept-back petals on slender stalks over silver-marbled heart-shaped leaves, in a lilac prize pot.","-48 -140 96 148",sc(SH*1.3,b),0.28))

# 4392 maidenhair fern: a cloud of tiny fan leaflets on wiry dark stems
b=''
for a,L in ((-70,70),(-45,86),(-20,96),(5,100),(28,92),(52,84),(74,68)):
    ex=L*math.sin(math.radians(a)); ey=-60-L*math.cos(math.radians(a))*0.9
    d=f'M0 -60Q{ex*0.3:.0f} {ey-10:.0f} {ex:.0f} {ey+(20 if abs(a)>50 else 0):.0f}'
    b+=f'<path d="{d}" fill="none" stroke="{{ink}}" stroke-width="3"/>'
    for k in range(5):
        t=0.35+k*0.15
        px=ex*0.3*2*t*(1-t)+ex*t*t; py=-60*(1-t)**2+(ey-10)*2*t*(1-t)+(ey+(20 if abs(a)>50 else 0))*t*t
        for sg in (-1,1):
            b+=f'<path transform="translate({px:.0f} {py:.0f}) rotate({sg*60+a*0.6:.0f})" d="M0 0L-7 -10C-4 -14 4 -14 7 -10Z" fill="{{leaf-light}}" stroke="{{leaf-shade}}" stroke-width="1.5"/>'
b+=prizepot()
W('4392.svg',svg("Maidenhair fern: a soft cloud of tiny fan-shaped leaflets on wiry black stems, in a lilac prize pot with gold stars.","-58 -112 116 120",sc(SH*1.3,b),0.28))

# 4400 hyacinth: a fat bulb, strap leaves, and a dense spike of lilac star florets
b='<ellipse cx="0" cy="-66" rx="22" ry="14" fill="{paper-shade}" stroke="{ink}" stroke-width="3"/><path d="M-10 -74C-6 -78 0 -80 6 -80" stroke="{paper-light}" stroke-width="3"/>'
for x,r in ((-16,-22),(16,24),(-6,-8),(8,10)):
    b+=f'<g transform="translate({x} -70) rotate({r})"><path d="M-7 0C-9 -30 -6 -60 0 -74C6 -60 9 -30 7 0Z" fill="{{leaf}}" stroke="{{ink}}" stroke-width="3"/><path d="M2 -6V-62" stroke="{{leaf-shade}}" stroke-width="2.5"/></g>'
b+='<path d="M-4 -78V-110" stroke="{leaf-shade}" stroke-width="8"/>'
for row in range(7):
    y=-100-row*12; w=22-abs(row-2)*2.5
    for i in range(3):
        x=(i-1)*w*0.7+(row%2)*5-2
        b+=f'<g transform="translate({x:.0f} {y})">'+''.join(f'<ellipse cx="0" cy="-5" rx="3.5" ry="6" transform="rotate({a})" fill="{{lilac}}" stroke="{{ink}}" stroke-width="1.8"/>' for a in (0,60,120,180,240,300))+'<circle r="2.5" fill="{lilac-light}"/></g>'
b+=prizepot()
W('4400.svg',svg("Hyacinth: a fat papery bulb, upright strap leaves and a dense spike of lilac star florets, in a lilac prize pot.","-46 -124 92 132",sc(SH*1.3,b),0.28))

# 4420 polka-dot begonia: long lopsided angel-wing leaves, dark green spotted silver, red undersides
def wing(x,y,rot,s):
    return (f'<g transform="translate({x} {y}) rotate({rot}) scale({s})"><path d="M0 0C-16 -10 -20 -40 -8 -70C-4 -76 4 -72 4 -64C12 -40 12 -14 0 0Z" fill="{{leaf-shade}}" stroke="{{ink}}" stroke-width="3"/>'
            '<path d="M4 -64C12 -40 12 -14 0 0C6 -20 6 -44 4 -64Z" fill="{rose-shade}"/>'
            '<g fill="{paper-light}"><circle cx="-6" cy="-20" r="2.5"/><circle cx="-2" cy="-36" r="2.5"/><circle cx="-8" cy="-50" r="2"/><circle cx="2" cy="-12" r="2"/><circle cx="-12" cy="-34" r="2"/><circle cx="0" cy="-56" r="2"/><circle cx="2" cy="-26" r="2"/></g></g>')
b=stem("M0 -60C-4 -80 -6 -100 -10 -110",4,"rose-shade")+stem("M2 -60C8 -78 12 -96 16 -104",4,"rose-shade")
b+=wing(-10,-92,-50,0.85)+wing(14,-90,55,0.8)+wing(-8,-110,-15,0.9)+wing(16,-104,20,0.85)+wing(-2,-64,-80,0.7)+wing(4,-64,80,0.7)
for x,y in ((-28,-130),(30,-122)):
    b+=stem(f"M{x*0.3:.0f} -100Q{x*0.6:.0f} {y-10} {x} {y}",2,"rose-shade")+''.join(f'<ellipse cx="{x+dx}" cy="{y+dy}" rx="5" ry="4" fill="{{rose}}" stroke="{{ink}}" stroke-width="2"/>' for dx,dy in ((-6,4),(6,6),(0,10),(-2,0)))
b+=prizepot()
W('4420.svg',svg("Polka-dot begonia: long lopsided angel-wing leaves, dark green spotted with silver and red beneath, and drooping rose flower clusters, in a lilac prize pot.","-50 -118 100 126",sc(SH*1.3,b),0.28))

# 4422 venus flytrap: hinged traps rimmed with teeth, red inside, one snapped shut
def trap(x,y,rot,s,shut=False):
    if shut:
        inner='<path d="M0 0C-12 -8 -12 -30 0 -38C12 -30 12 -8 0 0Z" fill="{leaf}" stroke="{ink}" stroke-width="3"/><path d="M0 -2V-36" stroke="{rose-shade}" stroke-width="2.5"/>'+''.join(f'<path d="M{sg*6} {-6-k*7}l{sg*6} -3" stroke="{{leaf-shade}}" stroke-width="2"/>' for k in range(5) for sg in (-1,1))
    else:
        inner=('<path d="M0 0C-22 -4 -28 -24 -20 -36C-14 -30 -6 -16 0 0Z" fill="{leaf}" stroke="{ink}" stroke-width="3"/><path d="M0 0C22 -4 28 -24 20 -36C14 -30 6 -16 0 0Z" fill="{leaf}" stroke="{ink}" stroke-width="3"/>'
               '<path d="M-2 -4C-14 -10 -18 -22 -17 -30C-10 -24 -5 -14 -2 -4ZM2 -4C14 -10 18 -22 17 -30C10 -24 5 -14 2 -4Z" fill="{rose-shade}"/>'
               +''.join(f'<path d="M{sg*(12+k*2.4):.0f} {-8-k*6}l{sg*6} -6" stroke="{{leaf-light}}" stroke-width="2"/>' for k in range(5) for sg in (-1,1)))
    return f'<g transform="translate({x} {y}) rotate({rot}) scale({s})">{inner}</g>'
b=''
for x,y,r,s,sh in ((-30,-74,-70,0.8,False),(30,-72,68,0.8,False),(-16,-92,-30,0.9,False),(16,-98,28,0.95,False),(0,-104,0,0.9,True)):
    b+=f'<path d="M0 -60L{x} {y}" stroke="{{ink}}" stroke-width="7"/><path d="M0 -60L{x} {y}" stroke="{{leaf}}" stroke-width="3"/>'+trap(x,y,r,s,sh)
b+='<path d="M-28 -104l4 -6 4 6z" fill="{ink}" opacity="0.6"/>'
b+=prizepot()
W('4422.svg',svg("Venus flytrap: hinged traps rimmed with soft teeth and blushing red inside, one snapped shut, in a lilac prize pot.","-56 -112 112 120",sc(SH*1.3,b),0.28))

# 4431 lavender: a tuft of grey-green needles and tall stems of purple flower spikes, a bee visiting
b=''
for a in range(-60,61,12):
    b+=f'<g transform="translate(0 -60) rotate({a})"><path d="M0 0V-34" stroke="{{ink}}" stroke-width="6"/><path d="M0 0V-34" stroke="{{teal-shade}}" stroke-width="3"/></g>'
for x,top in ((-30,-150),(-14,-168),(2,-176),(18,-164),(32,-146)):
    b+=f'<path d="M{x*0.2:.0f} -70Q{x*0.6:.0f} -100 {x} {top+30}" fill="none" stroke="{{teal-shade}}" stroke-width="3"/>'
    b+=''.join(f'<ellipse cx="{x+(2.5 if k%2 else -2.5)}" cy="{top+44-k*7}" rx="3.2" ry="5" fill="{{lilac-shade}}" stroke="{{ink}}" stroke-width="1.8"/>' for k in range(7))
b+='<g transform="translate(30 -180)"><ellipse cx="-3" cy="-6" rx="5" ry="3.5" fill="{paper-light}" stroke="{ink}" stroke-width="1.8"/><ellipse rx="8" ry="5.5" fill="{gold}" stroke="{ink}" stroke-width="2"/><path d="M-1 -4V4M3 -4V4" stroke="{ink}" stroke-width="2"/></g>'
b+=prizepot()
W('4431.svg',svg("Lavender: a tuft of grey-green needles and slim stems of purple flower spikes with a bee visiting, in a lilac prize pot.","-48 -150 96 158",sc(SH*1.3,b),0.28))

# 4432 zebra haworthia: a tight rosette of pointed dark leaves banded with raised white stripes
b=''
for a,L,c in ((-64,44,"leaf-shade"),(64,44,"leaf-shade"),(-40,56,"leaf"),(40,56,"leaf"),(-16,66,"leaf-shade"),(16,66,"leaf-shade"),(0,72,"leaf")):
    b+=(f'<g transform="translate(0 -58) rotate({a})"><path d="M-9 0C-9 -{L*0.5:.0f} -4 -{L*0.8:.0f} 0 -{L}C4 -{L*0.8:.0f} 9 -{L*0.5:.0f} 9 0Z" fill="{{{c}}}" stroke="{{ink}}" stroke-width="3"/>'
        + ''.join(f'<path d="M{-7+k*0.9:.1f} {-6-k*L/7:.0f}H{7-k*0.9:.1f}" stroke="{{paper-light}}" stroke-width="2.2"/>' for k in range(5)) + '</g>')
b+=prizepot()
W('4432.svg',svg("Zebra haworthia: a tight rosette of pointed dark leaves banded with raised white stripes, in a lilac prize pot.","-48 -104 96 112",sc(SH*1.3,b),0.28))
