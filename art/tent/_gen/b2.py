import os,sys; sys.path.insert(0,os.path.dirname(os.path.abspath(__file__))); from pl import *
def pad(x,y,rot,rx,ry):
    dots="".join(f'<circle cx="{dx}" cy="{dy}" r="2.2"/>' for dx,dy in ((-6,-ry*0.5),(5,-ry*0.8),(-3,-ry*1.2),(6,-ry*1.5),(-6,-ry*1.6)))
    return (f'<g transform="translate({x} {y}) rotate({rot})"><ellipse cy="{-ry}" rx="{rx}" ry="{ry}" fill="{{leaf}}" stroke="{{ink}}" stroke-width="4"/>'
            f'<path d="M{rx*0.4:.0f} {-ry*1.8:.0f}C{rx:.0f} {-ry*1.4:.0f} {rx:.0f} {-ry*0.5:.0f} {rx*0.3:.0f} {-ry*0.1:.0f}" fill="none" stroke="{{leaf-shade}}" stroke-width="5"/>'
            f'<g fill="{{gold-light}}" stroke="{{gold-shade}}" stroke-width="1">{dots}</g></g>\n')
b='<g transform="scale(0.62)">\n<g transform="translate(0 -58)">'+pad(0,0,0,26,34)+pad(-14,-50,-40,16,20)+pad(16,-52,35,16,21)+'</g>\n'+pot("paper","paper-shade","paper-light","rose")+'</g>\n'
W('4161.svg',svg("Bunny-ear cactus: flat round pads with two little 'ears' on top and soft golden glochid dots.","-50 -142 100 150",b,0.3))
# jade plant
b='<g transform="scale(0.62)">\n'
b+=stem("M0 -58C-2 -80 -14 -92 -26 -108M-1 -70C6 -90 20 -98 30 -116M-2 -78C-2 -100 2 -118 -2 -132",7,"wood-shade")
for x,y,r in ((-26,-108,-40),(-36,-100,-90),(-18,-116,10),(30,-116,40),(40,-106,90),(22,-126,0),(-2,-132,0),(-14,-130,-40),(10,-136,35),(-6,-92,-70),(8,-96,70)):
    b+=f'<g transform="translate({x} {y}) rotate({r})"><ellipse cy="-10" rx="9" ry="12" fill="{{leaf}}" stroke="{{ink}}" stroke-width="3.5"/><path d="M5 -18C9 -12 9 -6 5 -1" fill="none" stroke="{{rose}}" stroke-width="3"/></g>'
b+='\n'+pot("teal")+'</g>\n'
W('4163.svg',svg("Jade plant: a tiny tree of thick brown stems and round fleshy leaves with red rims.","-50 -100 100 108",b,0.32))
# african violet
b='<g transform="scale(0.65)">\n<g transform="translate(0 -66)">'
for k,a in enumerate((-80,-50,-20,20,50,80,-65,65)):
    b+=f'<g transform="rotate({a}) scale({0.9 if k<6 else 0.75})"><ellipse cy="-22" rx="17" ry="21" fill="{{leaf-shade}}" stroke="{{ink}}" stroke-width="3.5"/><path d="M0 -4V-36" stroke="{{leaf}}" stroke-width="3"/></g>'
for x,y in ((-14,-34),(6,-40),(18,-28),(-4,-24),(-22,-22)):
    b+=f'<g transform="translate({x} {y})">'+"".join(f'<ellipse cx="0" cy="-6" rx="5.5" ry="7" transform="rotate({a})" fill="{{lilac}}" stroke="{{ink}}" stroke-width="2.5"/>' for a in (0,72,144,216,288))+'<circle r="3.5" fill="{gold}" stroke="{ink}" stroke-width="2"/></g>'
b+='</g>\n'+pot("paper","paper-shade","paper-light","lilac")+'</g>\n'
W('4191.svg',svg("African violet: a rosette of velvety round leaves crowned with purple five-petalled flowers and golden eyes.","-56 -108 112 116",b,0.34))
# prayer plant (maranta)
def mar(x,y,r,s):
    return (f'<g transform="translate({x} {y}) rotate({r}) scale({s})"><path d="M0 0C-20 -12 -22 -48 0 -66C22 -48 20 -12 0 0Z" fill="{{leaf-light}}" stroke="{{ink}}" stroke-width="4"/>'
      '<path d="M0 -2V-62" stroke="{rose-shade}" stroke-width="3"/><path d="M0 -20L-12 -28M0 -34L12 -42M0 -44L-10 -52M0 -26L12 -34" stroke="{rose}" stroke-width="2"/>'
      '<g fill="{leaf-shade}"><ellipse cx="-9" cy="-18" rx="4" ry="6"/><ellipse cx="9" cy="-30" rx="4" ry="6"/><ellipse cx="-9" cy="-42" rx="3.5" ry="5"/><ellipse cx="8" cy="-50" rx="3" ry="4"/></g></g>\n')
b='<g transform="scale(0.62)">\n'
for x,y,r,s in ((-6,-58,-70,0.85),(6,-58,70,0.85),(-2,-60,-35,1),(4,-60,30,0.95),(0,-62,0,0.8)):
    b+=mar(x,y,r,s)
b+=pot("gold","gold-shade","gold-light","paper-light")+'</g>\n'
W('4192.svg',svg("Prayer plant: pale oval leaves painted with dark blotches and red veins, folding up for the night.","-60 -112 120 120",b,0.34))
# pilea
b='<g transform="scale(0.62)">\n'
for x,y,ex,ey,r in ((0,-58,-34,-104,15),(0,-58,30,-110,18),(0,-58,-8,-130,17),(0,-58,12,-92,13),(0,-58,-44,-76,12),(0,-58,44,-82,13),(0,-58,20,-138,14)):
    b+=f'<path d="M{x} {y}Q{(x+ex)/2} {y-20} {ex} {ey}" fill="none" stroke="{{leaf-shade}}" stroke-width="3.5"/>'
    b+=f'<circle cx="{ex}" cy="{ey}" r="{r}" fill="{{leaf}}" stroke="{{ink}}" stroke-width="3.5"/><circle cx="{ex}" cy="{ey}" r="2.5" fill="{{leaf-shade}}"/><path d="M{ex-r*0.6:.0f} {ey-r*0.2:.0f}A{r*0.6:.0f} {r*0.6:.0f} 0 0 1 {ex-r*0.1:.0f} {ey-r*0.6:.0f}" fill="none" stroke="{{leaf-light}}" stroke-width="3"/>\n'
b+=pot("paper","paper-shade","paper-light","paper-shade")+'</g>\n'
W('4193.svg',svg("Chinese money plant: round coin leaves on long stalks, each with a dot where the stalk joins.","-56 -106 112 114",b,0.34))
# spider plant hanging: ring at 0,0 ; hangs about 190
b='<use href="part:tent-hanger" data-l="-34" data-r="34" data-h="92"/>\n<g transform="translate(0 150) scale(0.85)">'
for a,L,droop in ((-80,90,50),(80,86,50),(-55,80,20),(55,84,24),(-25,70,0),(20,76,0),(0,60,0)):
    d=f'M0 -60C{L*math.sin(math.radians(a))*0.5:.0f} {-60-L*0.5} {L*math.sin(math.radians(a)):.0f} {-60-L*0.3+droop} {L*math.sin(math.radians(a))*1.15:.0f} {-60+droop*0.6:.0f}'
    b+=f'<path d="{d}" fill="none" stroke="{{ink}}" stroke-width="12"/><path d="{d}" fill="none" stroke="{{leaf}}" stroke-width="7"/><path d="{d}" fill="none" stroke="{{paper-light}}" stroke-width="2.5"/>'
# runners with babies
for sx in (-1,1):
    b+=f'<path d="M{sx*20} -50C{sx*60} -20 {sx*70} 20 {sx*60} 70" fill="none" stroke="{{leaf-shade}}" stroke-width="3"/>'
    b+=f'<g transform="translate({sx*60} 70)">'+"".join(f'<path d="M0 0l{dx} -16" stroke="{{ink}}" stroke-width="8"/><path d="M0 0l{dx} -16" stroke="{{leaf}}" stroke-width="4"/>' for dx in (-10,-3,4,11))+'</g>'
b+='</g>\n<g transform="translate(0 150) scale(0.85)">'+pot("rose")+'</g>\n'
W('4210.svg',hsvg("Spider plant: arching striped leaves and runners with baby plantlets, hanging from the beam in a corded pot.","-90 -10 180 230",b))
