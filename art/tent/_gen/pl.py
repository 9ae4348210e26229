import math
def pot(fill="rose",shade=None,light=None,band=None,t="translate(0 0)"):
    shade=shade or fill+"-shade"; light=light or fill+"-light"; band=band or fill
    return f'<use href="part:tent-pot" transform="{t}" data-fill="{fill}" data-shade="{shade}" data-light="{light}" data-band="{band}"/>\n'
def leaf(x,y,rot,sc,fill="leaf",shade="leaf-shade",light="leaf-light",sx=None):
    s=f'scale({sc} {sx if sx else sc})' if sx else f'scale({sc})'
    return f'<use href="part:leaf" transform="translate({x:.0f} {y:.0f}) rotate({rot:.0f}) {s}" data-fill="{fill}" data-shade="{shade}" data-light="{light}" data-vein="{shade}"/>\n'
def svg(comment,vb,body,shadow=0.5):
    sh=f'  <use href="part:shadow" transform="scale({shadow} 0.5)"/>\n' if shadow else ''
    return f'<!-- {comment} -->\n<svg xmlns="http://www.w3.org/2000/svg" viewBox="{vb}" data-pivot="origin" stroke-linejoin="round" stroke-linecap="round">\n{sh}{body}</svg>\n'
def hsvg(comment,vb,body):
    return f'<!-- {comment} -->\n<svg xmlns="http://www.w3.org/2000/svg" viewBox="{vb}" data-pivot="origin" stroke-linejoin="round" stroke-linecap="round">\n{body}</svg>\n'
def stem(d,w=6,c="leaf-shade"):
    return f'<path d="{d}" fill="none" stroke="{{ink}}" stroke-width="{w+6}"/><path d="{d}" fill="none" stroke="{{{c}}}" stroke-width="{w}"/>\n'
def bloom(x,y,sc=1,petal="rose",heart="gold",rot=0):
    return f'<use href="part:flower" transform="translate({x:.0f} {y:.0f}) rotate({rot}) scale({sc})" data-petal="{petal}" data-heart="{heart}"/>\n'
import os
OUT=os.path.join(os.path.dirname(os.path.abspath(__file__)),'..')
def W(fn,s): open(os.path.join(OUT,fn),'w').write(s)
