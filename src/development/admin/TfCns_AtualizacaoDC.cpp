#include "development/admin/TfCns_AtualizacaoDC.h"

#include "core/TExceptions.h"
#include "data/TAbsDataBase.h"
#include "data/TBaseDadosPadrao.h"
#include "development/admin/TBotoesConsulta.h"
#include "development/admin/TCns_AtualizacaoDC.h"
#include "ui_vcl/toolkit/TPNDataLink.h"
#include "ui_vcl/toolkit/TPN_Botao.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_InterfaceProtegido.h"
#include "ui_vcl/toolkit/TPN_Layout.h"
#include "ui_vcl/toolkit/TfCadastroPadrao.h"
#include "widgets/TPNControles.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;
using namespace TPN_Layout;

QPointer<TfCns_AtualizacaoDC> fCns_AtualizacaoDC;

namespace {

void Data(TPNMaskEdit &pEdit)
{
    pEdit.AplicarMascara(u"!99/99/9999;1; "_s);
}

// An empty box is no limit; a partly typed or impossible date is refused with pNome.
QDate LerData(const TPNMaskEdit &pEdit, const QString &pNome)
{
    QString digitos = pEdit.text();
    digitos.remove(QRegularExpression(u"[^0-9]"_s));
    if (digitos.isEmpty())
        return QDate();
    const QDate data = QDate::fromString(digitos, u"ddMMyyyy"_s);
    if (!data.isValid())
        throw TExceptionValidacao(u"%1 inválida!"_s.arg(pNome));
    return data;
}

} // namespace

TfCns_AtualizacaoDC::TfCns_AtualizacaoDC(QWidget *pParent)
    : TPNForm(pParent)
{
    setObjectName(u"fCns_AtualizacaoDC"_s);
    SetCaption(u"Atualizações dos Data Centers"_s);
    SetFormStyle(TFormStyle::fsMDIChild);
    SetKeyPreview(true);
    resize(1000, 600);
    FCns = TBasePesquisa::Create<TCns_AtualizacaoDC>(this);
    QStringList status { u"Todos"_s };
    status << TCns_ViewProtocolo::TextosStatus();
    Montar(this,
        Coluna {
            Grade {
                { u"Cliente"_s, Vazio(), u"Data Inicial"_s, u"Data Final"_s, u"Status"_s,
                    Vazio().Ocupar(1, 2) },
                {
                    Kit(Ed_Cliente, u"Ed_Cliente"_s).Com(TfCadastroPadrao::SoDigitos),
                    Kit(Lbl_Cliente, u"Lbl_Cliente"_s),
                    Kit(Ed_DataInicio, u"Ed_DataInicio"_s).Com(Data),
                    Kit(Ed_DataFim, u"Ed_DataFim"_s).Com(Data),
                    Kit(CmbBox_Status, u"CmbBox_Status"_s).Itens(status),
                    Kit(BtBtn_Pesquisar, u"BtBtn_Pesquisar"_s).Texto(u"Pesquisar"_s),
                    Kit(BtBtn_LimparPesquisa, u"BtBtn_LimparPesquisa"_s).Texto(u"Limpar Pesquisa [F4]"_s),
                },
            },
            Kit(Grd_Atualizacoes, u"Grd_Atualizacoes"_s).Com(TPNGrid::SomenteLeitura).Fator(1),
        });
    TPN_Interface::SetField(FCns->DataSource(),
        { u"DATA_HORA_SOLICITACAO"_s, u"PROTOCOLO"_s, u"STATUS"_s, u"LKP_GRUPO"_s, u"LKP_IP"_s,
            u"TIPO_SOLICITACAO"_s, u"DATA_HORA_INICIO"_s, u"DATA_HORA_FIM"_s, u"LKP_USUARIO"_s },
        Grd_Atualizacoes);
    TPNGridDataLink::De(Grd_Atualizacoes)
        ->DefinirColunas({ { u"DATA_HORA_SOLICITACAO"_s, u"Data Solicitação"_s, 140 },
            { u"PROTOCOLO"_s, u"Protocolo"_s, 120 }, { u"STATUS"_s, u"Status"_s, 90 },
            { u"LKP_GRUPO"_s, u"Grupo"_s, 180 }, { u"LKP_IP"_s, u"IP da Central"_s, 110 },
            { u"TIPO_SOLICITACAO"_s, u"Tipo"_s, 90 }, { u"DATA_HORA_INICIO"_s, u"Início"_s, 140 },
            { u"DATA_HORA_FIM"_s, u"Fim"_s, 140 }, { u"LKP_USUARIO"_s, u"Usuário"_s, 120 } });
    TBotoesConsulta::Ligar(
        *this, BtBtn_Pesquisar, BtBtn_LimparPesquisa, [this] { BtBtn_PesquisarClick(); },
        [this] { BtBtn_LimparPesquisaClick(); });
    fCns_AtualizacaoDC = this;
}

TfCns_AtualizacaoDC::~TfCns_AtualizacaoDC() = default;

void TfCns_AtualizacaoDC::showEvent(QShowEvent *pEvento)
{
    TPNForm::showEvent(pEvento);
    TPN_Interface::SetupInterface(this);
}

void TfCns_AtualizacaoDC::BtBtn_PesquisarClick()
{
    const int cliente = Ed_Cliente->text().trimmed().toInt();
    const Variant nome = cliente == 0 ? Variant::Null()
                                      : TBaseDadosPadrao::BD()->GetLookup(Variant(cliente), u"ID"_s,
                                          u"CADASTRO"_s, u"RAZAO_SOCIAL"_s, QString(), nullptr, true);
    if (nome.IsNull()) {
        Lbl_Cliente->clear();
        TPN_Interface::SetFocus(Ed_Cliente);
        throw TExceptionValidacao(u"Informe o cliente!"_s);
    }
    Lbl_Cliente->setText(nome.AsString());
    const QDate inicio = LerData(*Ed_DataInicio, u"Data inicial"_s);
    const QDate fim = LerData(*Ed_DataFim, u"Data final"_s);
    if (inicio.isValid() && fim.isValid() && fim < inicio)
        throw TExceptionValidacao(u"A data final não pode ser anterior à data inicial!"_s);
    FCns->Fechar(true);
    FCns->Cliente = cliente;
    FCns->DataInicio = inicio;
    FCns->DataFim = fim;
    FCns->Status = CmbBox_Status->currentIndex() - 1;
    FCns->Abrir();
}

void TfCns_AtualizacaoDC::BtBtn_LimparPesquisaClick()
{
    Ed_Cliente->clear();
    Lbl_Cliente->clear();
    Ed_DataInicio->clear();
    Ed_DataFim->clear();
    CmbBox_Status->setCurrentIndex(0);
    FCns->Fechar(true);
    TPN_Interface::SetFocus(Ed_Cliente);
}
