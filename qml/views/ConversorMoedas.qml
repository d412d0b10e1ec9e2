import QtQuick
import Orlavia

// The currency converter: source and target currency (each opens the currency list), the amount and
// the result, which asks the quote service on opening and on every tap of the convert control.
Screen {
    id: view
    title: screenData && screenData.title ? screenData.title : qsTrId("CONVERSOR_DE_MOEDAS")

    CurrencyConverter {
        id: converter
        quoteHost: Orlavia.setting("quoteHost")
        envHost: Orlavia.setting("quoteEnvHost")
        amount: amountToConvertFrom.text
        waitingText: qsTrId("CALCULANDO")
        failureText: qsTrId("FALHA_NA_CONEXAO")
    }

    Flickable {
        anchors.fill: parent
        contentHeight: conteudo.height + 2 * Theme.margin
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: conteudo
            objectName: "conteudo"
            x: Theme.margin
            y: Theme.margin
            width: view.width - 2 * Theme.margin
            spacing: Theme.margin

            CurrencyCard {
                objectName: "sourceCurrency"
                width: parent.width
                caption: qsTrId("DE")
                code: converter.currencyFrom.substring(0, 3)
                name: converter.fromName
                nameObjectName: "CurrencyToConvertFrom"
                onTapped: view.changeCurrency(1)
            }

            Rectangle {
                width: parent.width
                height: 84
                radius: Theme.cardRadius
                color: Theme.card
                border.color: Theme.cardBorder
                AppText {
                    id: amountCaption
                    x: Theme.cardPadding
                    y: 10
                    styleName: "caption"
                    text: qsTrId("VALOR_A_CONVERTER")
                }
                Rectangle {
                    x: Theme.cardPadding
                    anchors.top: amountCaption.bottom
                    anchors.topMargin: 6
                    width: parent.width - 2 * Theme.cardPadding
                    height: 38
                    radius: 6
                    color: Theme.text
                    border.color: amountToConvertFrom.activeFocus ? Theme.accent : "transparent"
                    border.width: 2
                    TextInput {
                        id: amountToConvertFrom
                        objectName: "AmountToConvertFrom"
                        Accessible.role: Accessible.EditableText
                        Accessible.name: qsTrId("VALOR_A_CONVERTER")
                        anchors.fill: parent
                        anchors.leftMargin: 10
                        anchors.rightMargin: 10
                        verticalAlignment: TextInput.AlignVCenter
                        color: Theme.backgroundDeep
                        font.pixelSize: Orlavia.styles.heading
                        font.bold: true
                        clip: true
                        maximumLength: 15
                        inputMethodHints: Qt.ImhFormattedNumbersOnly
                        // digits and at most one decimal point
                        validator: RegularExpressionValidator { regularExpression: /[0-9]*\.?[0-9]*/ }
                        onAccepted: view.convert()
                    }
                }
            }

            CurrencyCard {
                objectName: "targetCurrency"
                width: parent.width
                caption: qsTrId("PARA")
                code: converter.currencyTo.substring(0, 3)
                name: converter.toName
                nameObjectName: "CurrencyToConvertTo"
                onTapped: view.changeCurrency(2)
            }

            Rectangle {
                width: parent.width
                height: Math.max(96, result.height + 36)
                radius: Theme.cardRadius
                color: Theme.backgroundDeep
                border.color: Theme.accent
                Column {
                    id: result
                    anchors.centerIn: parent
                    width: parent.width - 2 * Theme.cardPadding
                    spacing: 8
                    AppText {
                        id: amountToConvertTo
                        readonly property bool converted: converter.state === CurrencyConverter.Converted
                        objectName: "AmountToConvertTo"
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        styleName: converted ? "display" : "titulo"
                        text: converter.result
                        color: converted ? Theme.accent
                             : converter.state === CurrencyConverter.Failed ? Theme.textSecondary : Theme.text
                        font.pixelSize: Orlavia.styles[styleName] * (converted ? 1.4 : 1)
                        font.bold: converted
                    }
                    AppText {
                        // the result's currency, under the number
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        styleName: "caption"
                        visible: amountToConvertTo.converted
                        text: converter.currencyTo.substring(0, 3) + " · " + converter.toName
                    }
                    AppText {
                        // converted offline: the kept rate's time, and a plain word when it is old
                        objectName: "rateSavedAt"
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        styleName: "caption"
                        color: converter.rateIsOld ? Theme.accent : Theme.textSecondary
                        visible: amountToConvertTo.converted && converter.rateSavedAtText !== ""
                        text: qsTrId("COTACAO_DE").arg(converter.rateSavedAtText)
                              + (converter.rateIsOld ? "\n" + qsTrId("COTACAO_ANTIGA") : "")
                    }
                    AppButton {
                        objectName: "bt_retry"
                        anchors.horizontalCenter: parent.horizontalCenter
                        visible: converter.state === CurrencyConverter.Failed
                                 || (amountToConvertTo.converted && converter.rateSavedAtText !== "")
                        width: Math.min(parent.width, 240)
                        height: visible ? 40 : 0
                        styleName: "grey"
                        text: qsTrId("TENTAR_NOVAMENTE")
                        onClicked: view.convert()
                    }
                }
            }

            AppText {
                id: bt_converter
                objectName: "bt_converter"
                Accessible.role: Accessible.Button
                Accessible.name: text
                Accessible.onPressAction: convertArea.clicked(null)
                width: parent.width
                height: 52
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                styleName: "button"
                text: qsTrId("CONVERTER")
                color: Theme.white
                font.bold: true
                Rectangle {
                    anchors.fill: parent
                    z: -1
                    radius: 6
                    color: convertArea.pressed ? Theme.green : "#13C2A9"
                }
                MouseArea {
                    id: convertArea
                    anchors.fill: parent
                    onClicked: view.convert()
                }
            }
        }
    }

    onCreationComplete: init()

    function init() {
        converter.currencyFrom = Orlavia.currencyToConvertFrom
        converter.currencyTo = Orlavia.currencyToConvertTo
        amountToConvertFrom.text = Orlavia.amountToConvertFrom
        convert()
    }

    function convert() {
        converter.convert()
    }

    function changeCurrency(id: int) {
        Orlavia.amountToConvertFrom = amountToConvertFrom.text
        Orlavia.push("CurrenciesView", { id: id })
    }
}
