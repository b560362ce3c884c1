#include "development/versions/TfCns_Script.h"

#include "data/TAbsDataBase.h"
#include "data/TAbsTransaction.h"
#include "data/TBaseDadosPadrao.h"
#include "data/dataset/TDataSet.h"
#include "data/dataset/TField.h"
#include "development/versions/TCad_VersaoScript.h"
#include "ui_vcl/toolkit/TPNDataLink.h"
#include "ui_vcl/toolkit/TPN_Botao.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_InterfaceProtegido.h"
#include "ui_vcl/toolkit/TPN_Layout.h"
#include "ui_vcl/toolkit/TfCadastroPadrao.h"
#include "widgets/TPNControles.h"
#include "widgets/TPNTeclado.h"

using namespace Qt::StringLiterals;
using namespace TPN_Layout;

QPointer<TfCns_Script> fCns_Script;

namespace {

int Codigo(const TPNEdit *pEdit)
{
    return pEdit->text().trimmed().toInt();
}

} // namespace

TfCns_Script::TfCns_Script(QWidget *pParent)
    : TfCns_Script(pParent, true)
{
    fCns_Script = this;
}

TfCns_Script::TfCns_Script(QWidget *pParent, bool pMontar)
    : TPNForm(pParent)
{
    setObjectName(u"fCns_Script"_s);
    SetCaption(u"Consulta de Scripts"_s);
    SetFormStyle(TFormStyle::fsMDIChild);
    SetKeyPreview(true);
    resize(1000, 640);
    FCns = TBasePesquisa::Create<TCns_VersaoScript>(this);
    if (pMontar)
        Montagem();
}

TfCns_Script::~TfCns_Script() = default;

TItem TfCns_Script::Acoes()
{
    return Vazio();
}

void TfCns_Script::Montagem()
{
    QStringList status { u"Todos"_s };
    status << TVersaoScriptStatus::Textos();
    Montar(this,
        Coluna {
            Grade {
                { u"Código"_s, u"Versão"_s, u"Sistema"_s, u"Usuário"_s, u"Descrição"_s, u"Status"_s,
                    Vazio().Ocupar(1, 2) },
                {
                    Kit(Ed_Codigo, u"Ed_Codigo"_s).Com(TfCadastroPadrao::SoDigitos),
                    Kit(Ed_Versao, u"Ed_Versao"_s).Com(TfCadastroPadrao::SoDigitos),
                    Kit(Ed_Sistema, u"Ed_Sistema"_s).Com(TfCadastroPadrao::SoDigitos),
                    Kit(Ed_Usuario, u"Ed_Usuario"_s).Com(TfCadastroPadrao::SoDigitos),
                    Kit(Ed_Descricao, u"Ed_Descricao"_s),
                    Kit(CmbBox_Status, u"CmbBox_Status"_s).Itens(status),
                    Kit(BtBtn_Pesquisar, u"BtBtn_Pesquisar"_s).Texto(u"Pesquisar"_s),
                    Kit(BtBtn_LimparPesquisa, u"BtBtn_LimparPesquisa"_s).Texto(u"Limpar Pesquisa [F4]"_s),
                },
            },
            Kit(Grd_Scripts, u"Grd_Scripts"_s).Com(TPNGrid::SomenteLeitura).Fator(2),
            u"Script"_s,
            Kit(Memo_Script, u"Memo_Script"_s).Com([](TPNMemo &pMemo) { pMemo.setReadOnly(true); }).Fator(1),
            Acoes(),
        });
    CmbBox_Status->setCurrentIndex(StatusInicial());
    TPN_Interface::SetField(FCns->DataSource(),
        { u"ID"_s, u"DESCRICAO"_s, u"STATUS"_s, u"LKP_VERSAO"_s, u"LKP_SISTEMA"_s, u"LKP_USUARIO"_s,
            u"DATA_HORA"_s, u"MOTIVO"_s, u"LKP_USUARIO_ANALISE"_s },
        Grd_Scripts);
    TPNGridDataLink::De(Grd_Scripts)
        ->DefinirColunas({ { u"ID"_s, u"Código"_s, 70 }, { u"DESCRICAO"_s, u"Descrição"_s, 260 },
            { u"STATUS"_s, u"Status"_s, 90 }, { u"LKP_VERSAO"_s, u"Versão"_s, 90 },
            { u"LKP_SISTEMA"_s, u"Sistema"_s, 140 }, { u"LKP_USUARIO"_s, u"Usuário"_s, 120 },
            { u"DATA_HORA"_s, u"Data/Hora"_s, 140 }, { u"MOTIVO"_s, u"Motivo"_s, 220 },
            { u"LKP_USUARIO_ANALISE"_s, u"Analisado por"_s, 120 } });
    TPN_Botao::LigarClique(BtBtn_Pesquisar, this, [this] { BtBtn_PesquisarClick(); });
    TPN_Botao::LigarClique(BtBtn_LimparPesquisa, this, [this] { BtBtn_LimparPesquisaClick(); });
    FCns->DtSet()->AfterScroll = [this](TDataSet *) { MostrarScript(); };
    OnKeyDown = [this](QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift) {
        ExecutarProtegido(this, [&] {
            TPN_Interface::KeyDown(
                Sender, Key, Shift, nullptr, nullptr, nullptr, nullptr, nullptr, BtBtn_LimparPesquisa);
        });
    };
}

void TfCns_Script::showEvent(QShowEvent *pEvento)
{
    TPNForm::showEvent(pEvento);
    TPN_Interface::SetupInterface(this);
}

void TfCns_Script::BtBtn_PesquisarClick()
{
    FCns->ID = Codigo(Ed_Codigo);
    FCns->Versao = Codigo(Ed_Versao);
    FCns->Sistema = Codigo(Ed_Sistema);
    FCns->Usuario = Codigo(Ed_Usuario);
    FCns->Descricao = Ed_Descricao->text().trimmed();
    FCns->Status = CmbBox_Status->currentIndex() - 1;
    FCns->Abrir();
    MostrarScript();
}

void TfCns_Script::BtBtn_LimparPesquisaClick()
{
    for (TPNEdit *filtro : { Ed_Codigo, Ed_Versao, Ed_Sistema, Ed_Usuario, Ed_Descricao })
        filtro->clear();
    CmbBox_Status->setCurrentIndex(StatusInicial());
    FCns->Fechar(true);
    MostrarScript();
    TPN_Interface::SetFocus(Ed_Codigo);
}

int TfCns_Script::ScriptAtual() const
{
    const TDataSet *lista = FCns->DtSet();
    return lista && lista->Active() && !lista->IsEmpty() ? lista->FieldByName(u"ID"_s).AsInteger() : 0;
}

// The text is read when its row is chosen: the list itself never carries it.
void TfCns_Script::MostrarScript()
{
    const int id = ScriptAtual();
    const Variant texto = id == 0 ? Variant::Null()
                                  : FCns->Transaction()->AbsDataBase()->GetLookup(Variant(id), u"ID"_s,
                                      u"VERSAO_SCRIPT"_s, u"SCRIPT"_s, QString(), FCns->Transaction(), false);
    Memo_Script->setPlainText(texto.IsNull() ? QString() : texto.AsString());
}
