#include "support/tickets/TfCad_SuporteEvento.h"

#include "lookup/catalogue/TPN_ConsultaEspecifica.h"
#include "widgets/TPNControles.h"
#include "widgets/TPNTeclado.h"
#include "support/tickets/TCad_SuporteEvento.h"
#include "ui_vcl/toolkit/TPN_Botao.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_InterfaceProtegido.h"
#include "ui_vcl/toolkit/TPN_Layout.h"

#include <memory>

using namespace Qt::StringLiterals;
using namespace TPN_Layout;

QPointer<TfCad_SuporteEvento> fCad_SuporteEvento;

namespace {

void Telefone(TPNMaskEdit &pEdit)
{
    pEdit.AplicarMascara(u"!(99) 999999999;1; "_s);
}

void RolagemNosDoisSentidos(TPNMemo &pMemo)
{
    pMemo.setLineWrapMode(QPlainTextEdit::NoWrap);
    pMemo.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    pMemo.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

} // namespace

TfCad_SuporteEvento::TfCad_SuporteEvento(QWidget *pOwner)
    : TModalEscurecer(pOwner)
{
    setObjectName(u"fCad_SuporteEvento"_s);
    SetCaption(u"Eventos"_s);
    SetBorderIcons(0);
    SetPosition(TPosition::poMainFormCenter);
    SetKeyPreview(true);
    FCad = TBaseSistema::Create<TCad_SuporteEvento>(this);
    Montar(this,
        Coluna {
            Formulario {
                { u"ID"_s, Kit(DBLbl_ID, u"DBLbl_ID"_s) },
                { u"Nro Protocolo"_s, Kit(DBLbl_Protocolo, u"DBLbl_Protocolo"_s) },
                { u"Usuário"_s, Kit(DBLbl_Usuario, u"DBLbl_Usuario"_s) },
                { u"Data/Hora"_s, Kit(DBLbl_DataHora, u"DBLbl_DataHora"_s) },
                { u"Evento"_s,
                    Linha {
                        Kit(DBBtnEd_Evento, u"DBBtnEd_Evento"_s),
                        Kit(DBLbl_Evento, u"DBLbl_Evento"_s).Fator(1),
                    } },
                { u"Nome"_s, Kit(DBEd_Nome, u"DBEd_Nome"_s).Com(MaiusculasAoDigitar) },
                { u"Documento"_s, Kit(DBEd_Documento, u"DBEd_Documento"_s).Com(MaiusculasAoDigitar) },
                { u"Fone"_s, Kit(DBMskEd_Telefone, u"DBMskEd_Telefone"_s).Com(Telefone) },
                { u"Descrição"_s, Kit(DBMemo_Descricao, u"DBMemo_Descricao"_s).Com(RolagemNosDoisSentidos) },
            },
            Linha {
                Estica(),
                Kit(Btn_Confirmar, u"Btn_Confirmar"_s).Texto(u"Confirmar [F10]"_s),
                Kit(Btn_Cancelar, u"Btn_Cancelar"_s).Texto(u"Cancelar [ESC]"_s),
            },
        });
    LigarCampos();
    TPN_Interface::SetupInterface(this);
    FCad->Incluir();
    fCad_SuporteEvento = this;
}

TfCad_SuporteEvento::~TfCad_SuporteEvento() = default;

TModalResult TfCad_SuporteEvento::Abrir(QWidget *pOwner)
{
    const auto dialogo = std::make_unique<TfCad_SuporteEvento>(pOwner);
    return dialogo->ShowModal();
}

void TfCad_SuporteEvento::LigarCampos()
{
    const std::pair<const char *, QObject *> ligacoes[] = {
        { "ID", DBLbl_ID },
        { "PROTOCOLO", DBLbl_Protocolo },
        { "LKP_USUARIO", DBLbl_Usuario },
        { "DATA_HORA", DBLbl_DataHora },
        { "FK_EVENTO", DBBtnEd_Evento },
        { "LKP_EVENTO", DBLbl_Evento },
        { "CONTATO_NOME", DBEd_Nome },
        { "CONTATO_DOCUMENTO", DBEd_Documento },
        { "CONTATO_TELEFONE", DBMskEd_Telefone },
        { "DESCRICAO", DBMemo_Descricao },
    };
    for (const auto &[campo, controle] : ligacoes)
        TPN_Interface::SetField(FCad->DataSource(), { QString::fromLatin1(campo) }, controle);
    TPN_Botao::LigarClique(Btn_Confirmar, this, [this] { Btn_ConfirmarClick(); });
    TPN_Botao::LigarClique(Btn_Cancelar, this, [this] { Btn_CancelarClick(); });
    DBBtnEd_Evento->OnButtonClick
        = [this](QObject *) { ExecutarProtegido(this, [this] { ConsultarEvento(); }); };
    OnKeyDown = [this](QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift) {
        FormKeyDown(Sender, Key, Shift);
    };
}

void TfCad_SuporteEvento::FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift)
{
    if (Key == TPNTeclado::VK_F5 && focusWidget() == DBBtnEd_Evento) {
        Key = 0;
        ExecutarProtegido(this, [this] { ConsultarEvento(); });
        return;
    }
    TPN_Interface::KeyDown(Sender, Key, Shift, nullptr, nullptr, nullptr, Btn_Confirmar, nullptr);
}

void TfCad_SuporteEvento::ConsultarEvento()
{
    const int evento = TPN_ConsultaEspecifica::Evento(QString());
    if (evento == 0)
        return;
    TPN_Interface::SetValue(DBBtnEd_Evento, evento);
    MoverFocoAdiante(this);
}

void TfCad_SuporteEvento::Btn_ConfirmarClick()
{
    FCad->Gravar();
    FCad->SendToDB();
    SetModalResult(mrOk);
}

void TfCad_SuporteEvento::Btn_CancelarClick()
{
    FCad->Cancelar();
    SetModalResult(mrCancel);
}
