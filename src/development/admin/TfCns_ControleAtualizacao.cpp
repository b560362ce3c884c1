#include "development/admin/TfCns_ControleAtualizacao.h"

#include "core/TExceptions.h"
#include "data/TAbsDataBase.h"
#include "data/TBaseDadosPadrao.h"
#include "data/dataset/TDataSet.h"
#include "data/dataset/TField.h"
#include "development/admin/TBotoesConsulta.h"
#include "development/admin/TCns_ControleAtualizacao.h"
#include "development/tasks/TfOtr_ListaTarefaCliente.h"
#include "ui_vcl/toolkit/TPNDataLink.h"
#include "ui_vcl/toolkit/TPN_Botao.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_InterfaceProtegido.h"
#include "ui_vcl/toolkit/TPN_Layout.h"
#include "ui_vcl/toolkit/TfCadastroPadrao.h"
#include "widgets/TPNControles.h"

using namespace Qt::StringLiterals;
using namespace TPN_Layout;

QPointer<TfCns_ControleAtualizacao> fCns_ControleAtualizacao;

TfCns_ControleAtualizacao::TfCns_ControleAtualizacao(QWidget *pParent)
    : TPNForm(pParent)
{
    setObjectName(u"fCns_ControleAtualizacao"_s);
    SetCaption(u"Controle de Atualização"_s);
    SetFormStyle(TFormStyle::fsMDIChild);
    SetKeyPreview(true);
    resize(1000, 600);
    FCns = TBasePesquisa::Create<TCns_ControleAtualizacao>(this);
    Montar(this,
        Coluna {
            Grade {
                { u"Sistema"_s, u"Grupo"_s, u"Versão"_s, Vazio(), Vazio().Ocupar(1, 3) },
                {
                    Kit(Ed_Sistema, u"Ed_Sistema"_s).Com(TfCadastroPadrao::SoDigitos),
                    Kit(Ed_Grupo, u"Ed_Grupo"_s).Com(TfCadastroPadrao::SoDigitos),
                    Kit(Ed_Versao, u"Ed_Versao"_s),
                    Kit(Lbl_Versao, u"Lbl_Versao"_s),
                    Kit(BtBtn_Pesquisar, u"BtBtn_Pesquisar"_s).Texto(u"Pesquisar"_s),
                    Kit(BtBtn_LimparPesquisa, u"BtBtn_LimparPesquisa"_s).Texto(u"Limpar Pesquisa [F4]"_s),
                    Kit(Btn_ListaTarefas, u"Btn_ListaTarefas"_s).Texto(u"Lista de Tarefas"_s),
                },
            },
            Kit(Grd_Controle, u"Grd_Controle"_s).Com(TPNGrid::SomenteLeitura).Fator(1),
        });
    TPN_Interface::SetField(FCns->DataSource(),
        { u"ID_CLIENTE"_s, u"LKP_CLIENTE"_s, u"LKP_GRUPO"_s, u"LKP_SISTEMA"_s, u"ULTIMA_VERSAO"_s,
            u"LKP_VERSAO"_s },
        Grd_Controle);
    TPNGridDataLink::De(Grd_Controle)
        ->DefinirColunas({ { u"ID_CLIENTE"_s, u"Cliente"_s, 70 },
            { u"LKP_CLIENTE"_s, u"Razão Social"_s, 260 }, { u"LKP_GRUPO"_s, u"Grupo"_s, 180 },
            { u"LKP_SISTEMA"_s, u"Sistema"_s, 180 }, { u"ULTIMA_VERSAO"_s, u"Última Versão Liberada"_s, 220 },
            { u"LKP_VERSAO"_s, u"Versão"_s, 90 } });
    TBotoesConsulta::Ligar(
        *this, BtBtn_Pesquisar, BtBtn_LimparPesquisa, [this] { BtBtn_PesquisarClick(); },
        [this] { BtBtn_LimparPesquisaClick(); });
    TPN_Botao::LigarClique(Btn_ListaTarefas, this, [this] { Btn_ListaTarefasClick(); });
    connect(Grd_Controle, &QAbstractItemView::doubleClicked, this,
        [this] { ExecutarProtegido(this, [this] { Btn_ListaTarefasClick(); }); });
    fCns_ControleAtualizacao = this;
}

TfCns_ControleAtualizacao::~TfCns_ControleAtualizacao() = default;

void TfCns_ControleAtualizacao::showEvent(QShowEvent *pEvento)
{
    TPNForm::showEvent(pEvento);
    TPN_Interface::SetupInterface(this);
}

int TfCns_ControleAtualizacao::VersaoDigitada()
{
    const QString nome = Ed_Versao->text().trimmed();
    if (nome.isEmpty()) {
        Lbl_Versao->clear();
        return 0;
    }
    const Variant id = TBaseDadosPadrao::BD()->GetLookup(
        Variant(nome), u"DESCRICAO"_s, u"VERSAO"_s, u"ID"_s, QString(), nullptr, false);
    if (id.IsNullOrEmpty()) {
        Lbl_Versao->clear();
        TPN_Interface::SetFocus(Ed_Versao);
        throw TExceptionValidacao(u"Versão %1 não encontrada!"_s.arg(nome));
    }
    Lbl_Versao->setText(u"Código %1"_s.arg(id.AsInteger()));
    return id.AsInteger();
}

void TfCns_ControleAtualizacao::BtBtn_PesquisarClick()
{
    const int versao = VersaoDigitada();
    FCns->Fechar(true);
    FCns->Sistema = Ed_Sistema->text().trimmed().toInt();
    FCns->Grupo = Ed_Grupo->text().trimmed().toInt();
    FCns->Versao = versao;
    FCns->Abrir();
}

void TfCns_ControleAtualizacao::BtBtn_LimparPesquisaClick()
{
    for (TPNEdit *filtro : { Ed_Sistema, Ed_Grupo, Ed_Versao })
        filtro->clear();
    Lbl_Versao->clear();
    FCns->Fechar(true);
    TPN_Interface::SetFocus(Ed_Sistema);
}

void TfCns_ControleAtualizacao::Btn_ListaTarefasClick()
{
    const TDataSet *lista = FCns->DtSet();
    if (!lista || !lista->Active() || lista->IsEmpty())
        throw TExceptionValidacao(u"Selecione um cliente na lista!"_s);
    const int cliente = lista->FieldByName(u"ID_CLIENTE"_s).AsInteger();
    TfOtr_ListaTarefaCliente::Abrir(this, cliente, VersaoDigitada());
}
