/*
 * Supplies the room as QML source text, which each caller compiles under a qrc URL. The root item
 * reads the scene through the context property scenebron and animates a camera that orbits the
 * scene's middle. It lays a floor, a back wall and a textured shadow quad around the furniture. A
 * Repeater3D makes one node per entry of scenebron.delen, and each node follows its front's open
 * flag through a value t from 0 to 1, so Wissel and ZetAllesOpen drive every door and drawer
 * through openChanged. Mouse input turns the view, zooms, resets it or toggles one front.
 */
#include "view3d/ui/kamer.h"

QByteArray KamerQml()
{
    // For each part, t is 1 when its front index is 0 or more and that front is open, and 0
    // otherwise, eased over 500 ms. beweging 1 turns the part by openHoek × t about y or x. The
    // part is placed relative to draaipunt, so the turn pivots there. beweging 2 slides the part
    // by schuif × 100 × t, and 3 shrinks one axis to 1 − 0.9t, which is 10 % when fully open. A
    // drag turns −0.4° per pixel, with helling clamped to −5…75. One wheel notch (120) multiplies
    // afstand by 0.9, within 30…3000. A click counts only when the pointer moved 2 px or less.
    return QByteArrayLiteral(R"QML(
import QtQuick
import QtQuick3D

Item {
    id: kamer
    width: 800
    height: 600
    // The camera: degrees round the furniture, degrees above it, and its distance in centimetres.
    property real hoek: startHoek
    // Straight in front at the furniture's middle height, a little from above at an angle.
    property real helling: startHoek === 0 ? 0 : 12
    property real afstand: passendeAfstand()
    property bool bezig: draaiAnimatie.running
    readonly property vector3d midden: scenebron.midden.times(100)
    readonly property vector3d maat: scenebron.maat.times(100)

    function passendeAfstand() {
        var groot = Math.max(maat.x, maat.y * 1.25, maat.z, 40)
        return groot * 1.55 + maat.z / 2
    }
    function zet(h, hl) {
        draaiAnimatie.stop()
        draaiAnimatie.naarHoek = h
        draaiAnimatie.naarHelling = hl
        draaiAnimatie.start()
    }
    function herstel() {
        afstand = passendeAfstand()
        zet(startHoek, startHoek === 0 ? 0 : 12)
    }
    ParallelAnimation {
        id: draaiAnimatie
        property real naarHoek: 0
        property real naarHelling: 0
        NumberAnimation { target: kamer; property: "hoek"; to: draaiAnimatie.naarHoek; duration: 400; easing.type: Easing.InOutQuad }
        NumberAnimation { target: kamer; property: "helling"; to: draaiAnimatie.naarHelling; duration: 400; easing.type: Easing.InOutQuad }
    }

    View3D {
        id: view
        anchors.fill: parent
        renderMode: View3D.Underlay
        environment: SceneEnvironment {
            clearColor: "#d9d3c8"
            backgroundMode: SceneEnvironment.Color
            // Software OpenGL keeps turning smooth only without multisampling; a still picture has it.
            antialiasingMode: stilbeeld ? SceneEnvironment.MSAA : SceneEnvironment.NoAA
            antialiasingQuality: SceneEnvironment.High
        }

        Node {
            id: draaipunt
            position: Qt.vector3d(kamer.midden.x, kamer.midden.y, kamer.midden.z)
            eulerRotation: Qt.vector3d(-kamer.helling, kamer.hoek, 0)
            PerspectiveCamera {
                id: camera
                z: kamer.afstand
                fieldOfView: 35
                clipNear: 5
                clipFar: 5000
            }
        }

        // Soft light from the upper left front, a weaker fill from the right, and the sky's share. The
        // shadow is the soft one on the floor below: shadow maps cost software OpenGL too much.
        DirectionalLight {
            eulerRotation: Qt.vector3d(-55, -35, 0)
            brightness: 1.15
            ambientColor: Qt.rgba(0.38, 0.37, 0.35, 1)
        }
        DirectionalLight {
            eulerRotation: Qt.vector3d(-20, 50, 0)
            brightness: 0.35
            color: "#e8eef8"
        }

        // The floor and the wall behind, and the soft shadow under the furniture.
        Model {
            source: "#Rectangle"
            eulerRotation.x: -90
            position: Qt.vector3d(kamer.midden.x, 0, kamer.midden.z + 150)
            scale: Qt.vector3d(14, 10, 1)
            receivesShadows: true
            materials: PrincipledMaterial { baseColor: "#d3cdc3"; roughness: 0.85 }
        }
        Model {
            source: "#Rectangle"
            position: Qt.vector3d(kamer.midden.x, 350, scenebron.tafel ? -160 : -2)
            scale: Qt.vector3d(14, 7, 1)
            receivesShadows: true
            materials: PrincipledMaterial { baseColor: "#eee8de"; roughness: 0.95 }
        }
        Model {
            source: "#Rectangle"
            eulerRotation.x: -90
            position: Qt.vector3d(kamer.midden.x, 0.15, kamer.midden.z)
            scale: Qt.vector3d((kamer.maat.x + 24) / 100, (kamer.maat.z + 24) / 100, 1)
            castsShadows: false
            receivesShadows: false
            materials: PrincipledMaterial {
                lighting: PrincipledMaterial.NoLighting
                baseColorMap: Texture { textureData: scenebron.textuur("schaduw", view.scene) }
                alphaMode: PrincipledMaterial.Blend
                opacity: 0.55
            }
        }

        Repeater3D {
            id: delen
            model: scenebron.delen
            delegate: Node {
                id: deel
                required property var modelData
                readonly property var d: modelData
                // What lies behind a front (a drawer's box) only shows while the front is open.
                visible: !d.binnen || t > 0
                property real t: d.front >= 0 && scenebron.open[d.front] ? 1 : 0
                Behavior on t { NumberAnimation { duration: 500; easing.type: Easing.InOutQuad } }
                position: d.beweging === 2 ? d.schuif.times(100 * t) : Qt.vector3d(0, 0, 0)
                Node {
                    position: d.draaipunt.times(100)
                    eulerRotation: d.beweging === 1 ? (d.asY ? Qt.vector3d(0, d.openHoek * deel.t, 0)
                                                             : Qt.vector3d(d.openHoek * deel.t, 0, 0))
                                                    : Qt.vector3d(0, 0, 0)
                    scale: d.beweging === 3 ? (d.asY ? Qt.vector3d(1 - 0.9 * deel.t, 1, 1)
                                                     : Qt.vector3d(1, 1 - 0.9 * deel.t, 1))
                                            : Qt.vector3d(1, 1, 1)
                    Model {
                        objectName: deel.d.naam
                        property int front: deel.d.front
                        position: deel.d.positie.minus(deel.d.draaipunt).times(100)
                        eulerRotation: deel.d.draaiing
                        scale: deel.d.vorm === 1 ? Qt.vector3d(deel.d.maat.x, deel.d.maat.y, 1) : deel.d.maat
                        source: ["#Cube", "#Rectangle", "#Cylinder", "#Sphere"][deel.d.vorm]
                        castsShadows: deel.d.vorm !== 1 && deel.d.dekking > 0.5
                        receivesShadows: true
                        pickable: true
                        materials: PrincipledMaterial {
                            baseColorMap: Texture {
                                textureData: scenebron.textuur(deel.d.textuur, view.scene)
                                scaleU: deel.d.uv.width
                                positionU: deel.d.uv.x
                            }
                            metalness: deel.d.metaal
                            roughness: deel.d.ruwheid
                            opacity: deel.d.dekking
                            alphaMode: deel.d.vorm === 1 ? PrincipledMaterial.Mask
                                       : (deel.d.dekking < 1 ? PrincipledMaterial.Blend : PrincipledMaterial.Opaque)
                            cullMode: Material.NoCulling
                        }
                    }
                }
            }
        }
    }

    // Drag turns, the wheel zooms, a double click puts the camera back, a click opens one front.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton
        property real vorigeX: 0
        property real vorigeY: 0
        property bool gesleept: false
        onPressed: function(m) { vorigeX = m.x; vorigeY = m.y; gesleept = false; draaiAnimatie.stop() }
        onPositionChanged: function(m) {
            var dx = m.x - vorigeX, dy = m.y - vorigeY
            if (Math.abs(dx) + Math.abs(dy) > 2) gesleept = true
            kamer.hoek -= dx * 0.4
            kamer.helling = Math.max(-5, Math.min(75, kamer.helling + dy * 0.3))
            vorigeX = m.x; vorigeY = m.y
        }
        onClicked: function(m) {
            if (gesleept) return
            var r = view.pick(m.x, m.y)
            if (r.objectHit && r.objectHit.front !== undefined && r.objectHit.front >= 0) scenebron.Wissel(r.objectHit.front)
        }
        onDoubleClicked: kamer.herstel()
        onWheel: function(w) {
            kamer.afstand = Math.max(30, Math.min(3000, kamer.afstand * Math.pow(0.9, w.angleDelta.y / 120)))
        }
    }
}
)QML");
}
