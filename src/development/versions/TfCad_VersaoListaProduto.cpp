#include "development/versions/TfCad_VersaoListaProduto.h"

#include "development/versions/TCad_VersaoListaProduto.h"
#include "lookup/catalogue/TPN_Consulta.h"
#include "lookup/catalogue/TPN_ConsultaEspecifica.h"
#include "ui_vcl/dialogs/TDialogoArquivo.h"
#include "ui_vcl/toolkit/TPN_Botao.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_InterfaceProtegido.h"
#include "widgets/TPNControles.h"

using namespace Qt::StringLiterals;
using namespace TPN_Layout;

QPointer<TfCad_VersaoListaProduto> fCad_VersaoListaProduto;

TfCad_VersaoListaProduto::TfCad_VersaoListaProduto(QWidget *pParent)
    : TfCadastroPadrao(pParent)
{
    setObjectName(u"fCad_VersaoListaProduto"_s);
    SetCaption(u"Lista de Produtos dos Clientes"_s);
    FCns = TBasePesquisa::Create<TCns_VersaoListaProduto>(this);
    FCad = TBaseSistema::Create<TCad_VersaoListaProduto>(this);
    CriarCadastro({
        .Registro = FCad,
        .Consulta = TConsultaCadastro::De(FCns),
        .Colunas
        = { { u"ID"_s, u"Código"_s }, { u"LKP_CLIENTE"_s, u"Cliente"_s }, { u"LKP_VERSAO"_s, u"Versão"_s },
            { u"ARQUIVO_NOME"_s, u"Arquivo"_s }, { u"DATA_HORA"_s, u"Data/Hora"_s } },
        .Filtros = Filtros(),
        .Principal = Principal(),
        .FocoConsulta = Ed_Cliente,
        .FocoEdicao = DBBtnEd_Cliente,
        .NomeExcluir = u"a lista de produtos"_s,
        .NomeCancelar = u"da lista de produtos"_s,
    });
    TAbsDtSrc *lista = FCad->DataSource();
    TPN_Interface::SetField(lista, { u"ID"_s }, DBLbl_Codigo);
    TPN_Interface::SetField(lista, { u"FK_CADASTRO"_s }, DBBtnEd_Cliente);
    TPN_Interface::SetField(lista, { u"LKP_CLIENTE"_s }, DBLbl_Cliente);
    TPN_Interface::SetField(lista, { u"FK_VERSAO"_s }, DBBtnEd_Versao);
    TPN_Interface::SetField(lista, { u"LKP_VERSAO"_s }, DBLbl_Versao);
    TPN_Interface::SetField(lista, { u"DESCRICAO"_s }, DBMemo_Descricao);
    TPN_Interface::SetField(lista, { u"ARQUIVO_NOME"_s }, DBLbl_Arquivo);
    LigarAcoes();
    fCad_VersaoListaProduto = this;
}

TfCad_VersaoListaProduto::~TfCad_VersaoListaProduto() = default;

TItem TfCad_VersaoListaProduto::Filtros()
{
    return Grade {
        { u"Cliente"_s, u"Versão"_s, Vazio().Ocupar(1, 2) },
        {
            Kit(Ed_Cliente, u"Ed_Cliente"_s).Com(SoDigitos),
            Kit(Ed_Versao, u"Ed_Versao"_s).Com(SoDigitos),
            BotaoPesquisar(),
            BotaoLimparPesquisa(),
        },
    };
}

TItem TfCad_VersaoListaProduto::Principal()
{
    return Coluna {
        Formulario {
            { u"Código"_s, Kit(DBLbl_Codigo, u"DBLbl_Codigo"_s) },
            { u"Cliente"_s,
                Linha { Kit(DBBtnEd_Cliente, u"DBBtnEd_Cliente"_s).Com(SoDigitos),
                    Kit(DBLbl_Cliente, u"DBLbl_Cliente"_s).Fator(1) } },
            { u"Versão"_s,
                Linha { Kit(DBBtnEd_Versao, u"DBBtnEd_Versao"_s).Com(SoDigitos),
                    Kit(DBLbl_Versao, u"DBLbl_Versao"_s).Fator(1) } },
            { u"Arquivo"_s,
                Linha { Kit(BtnEd_Arquivo, u"BtnEd_Arquivo"_s).Fator(1),
                    Kit(DBLbl_Arquivo, u"DBLbl_Arquivo"_s),
                    Kit(Btn_AbrirArquivo, u"Btn_AbrirArquivo"_s).Texto(u"Abrir Arquivo"_s) } },
        },
        u"Descrição"_s,
        Kit(DBMemo_Descricao, u"DBMemo_Descricao"_s).Fator(1),
    };
}

void TfCad_VersaoListaProduto::LigarAcoes()
{
    DBBtnEd_Cliente->OnButtonClick = [this](QObject *) {
        ExecutarProtegido(this, [this] {
            if (const int cliente = TPN_Consulta::Cliente(QString()))
                TPN_Interface::SetValue(DBBtnEd_Cliente, cliente);
        });
    };
    DBBtnEd_Versao->OnButtonClick = [this](QObject *) {
        ExecutarProtegido(this, [this] {
            if (const int versao = TPN_ConsultaEspecifica::Versao(QString(), u"Consulta de Versões"_s))
                TPN_Interface::SetValue(DBBtnEd_Versao, versao);
        });
    };
    BtnEd_Arquivo->OnButtonClick = [this](QObject *) {
        ExecutarProtegido(this, [this] {
            const QString arquivo = TDialogoArquivo::Abrir(QString(), u"Arquivos|*.*"_s, this);
            if (!arquivo.isEmpty())
                BtnEd_Arquivo->setText(arquivo);
        });
    };
    TPN_Botao::LigarClique(Btn_AbrirArquivo, this, [this] { FCad->AbrirArquivo(this); });
}

// The file path is not a field: it stays usable while browsing only to open the stored file.
void TfCad_VersaoListaProduto::AoMudarModo(bool pEditando)
{
    BtnEd_Arquivo->clear();
    BtnEd_Arquivo->setEnabled(pEditando);
    Btn_AbrirArquivo->setEnabled(true);
}

void TfCad_VersaoListaProduto::ValidarGravacao()
{
    const QString arquivo = BtnEd_Arquivo->text().trimmed();
    if (!arquivo.isEmpty()) {
        FCad->NewFile(arquivo);
        BtnEd_Arquivo->clear();
    }
}

void TfCad_VersaoListaProduto::CopiarFiltros()
{
    FCns->Cliente = Ed_Cliente->text().trimmed().toInt();
    FCns->Versao = Ed_Versao->text().trimmed().toInt();
}

void TfCad_VersaoListaProduto::FiltrarPorId(const Variant &pId)
{
    FCns->ID = pId.AsInteger();
}
