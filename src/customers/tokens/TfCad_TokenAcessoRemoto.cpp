#include "customers/tokens/TfCad_TokenAcessoRemoto.h"

#include "customers/tokens/TCad_TokenAcessoRemoto.h"
#include "customers/tokens/TTelaToken.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsDtSet.h"
#include "data/TBaseDadosPadrao.h"
#include "data/dataset/TDataSet.h"
#include "lookup/catalogue/TPN_Consulta.h"
#include "widgets/TPNControles.h"
#include "ui_vcl/toolkit/TPNDataLink.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_InterfaceProtegido.h"

#include <QPainter>
#include <QStyledItemDelegate>

using namespace Qt::StringLiterals;
using namespace TPN_Layout;

QPointer<TfCad_TokenAcessoRemoto> fCad_TokenAcessoRemoto;

const QColor TfCad_TokenAcessoRemoto::CorComAcesso(192, 220, 192);
const QColor TfCad_TokenAcessoRemoto::CorSemAcesso(255, 149, 149);

namespace {

const QString kCondicaoCliente = u"CHK_CLIENTE = 'S' AND CHK_SISTEMAS = 'S' "_s;

// The "Tipo" cell in its legend colour, every text black.
class TPintaTipoAcesso : public QStyledItemDelegate {
public:
    TPintaTipoAcesso(int pColunaTipo, QObject *pParent)
        : QStyledItemDelegate(pParent)
        , FColunaTipo(pColunaTipo)
    {
    }

protected:
    void initStyleOption(QStyleOptionViewItem *pOpcao, const QModelIndex &pIndice) const override
    {
        QStyledItemDelegate::initStyleOption(pOpcao, pIndice);
        pOpcao->palette.setColor(QPalette::Text, Qt::black);
        pOpcao->palette.setColor(QPalette::HighlightedText, Qt::black);
        if (pIndice.column() != FColunaTipo)
            return;
        const bool comAcesso = pIndice.data(Qt::DisplayRole).toString()
            == TCad_TokenAcessoRemotoItem::TextosTipo().value(TCad_TokenAcessoRemotoItem::ComAcesso);
        pOpcao->backgroundBrush
            = comAcesso ? TfCad_TokenAcessoRemoto::CorComAcesso : TfCad_TokenAcessoRemoto::CorSemAcesso;
    }

private:
    int FColunaTipo;
};

int ColunaDoCampo(TPNGrid *pGrade, const QString &pCampo)
{
    const TPNGridDataLink *link = TPNGridDataLink::De(pGrade);
    for (int coluna = 0; coluna < pGrade->model()->columnCount(); ++coluna)
        if (const TField *campo = link->CampoDaColuna(coluna);
            campo && campo->FieldName().compare(pCampo, Qt::CaseInsensitive) == 0)
            return coluna;
    return -1;
}

int Numero(const TPNEdit *pEdit)
{
    return pEdit->text().trimmed().toInt();
}

// A legend swatch and its caption.
TItem Legenda(const QString &pNome, const QString &pTexto, const QColor &pCor)
{
    return Linha {
        Kit<TPNShape>(u"Shp_"_s + pNome).Com([pCor](TPNShape &pForma) {
            pForma.SetBrushColor(TColor(pCor.red() | (pCor.green() << 8) | (pCor.blue() << 16)));
            pForma.setFixedSize(16, 16);
        }),
        Kit<TPNLabel>(u"Lbl_"_s + pNome).Texto(pTexto),
    };
}

} // namespace

TfCad_TokenAcessoRemoto::TfCad_TokenAcessoRemoto(QWidget *pParent)
    : TfCadastroPadrao(pParent)
{
    setObjectName(u"fCad_TokenAcessoRemoto"_s);
    SetCaption(u"Acesso Remoto - Cadastro de Código de Liberação"_s);
    FConsulta = TBasePesquisa::Create<TCns_TokenAcessoRemoto>(this);
    FCadastro = TBaseSistema::Create<TCad_TokenAcessoRemoto>(this);
    FItem = TBaseSistema::Create<TCad_TokenAcessoRemotoItem>(FCadastro);
    CriarCadastro({
        .Registro = FCadastro,
        .Consulta = TConsultaCadastro::De(FConsulta),
        .Colunas = { { u"FK_CADASTRO"_s, u"ID Cliente"_s }, { u"LKP_CLIENTE"_s, u"Cliente"_s },
            { u"DESCRICAO"_s, u"Descricao"_s }, { u"TOKEN"_s, u"Token"_s } },
        .Filtros = Filtros(),
        .Principal = Principal(),
        .FocoConsulta = Ed_Cliente,
        .FocoEdicao = DBBtnEd_Cliente,
        .NomeExcluir = u"o token de acesso"_s,
        .NomeCancelar = u"do token"_s,
        .PerguntaExcluir = u"Deseja realmente excluir o token de acesso?"_s,
        .PerguntaCancelar = u"Deseja realmente cancelar a inclusão/edição do token?"_s,
        .AvisoExclusao = u"O token não pode ser excluído."_s,
    });
    TTelaToken::FiltroDoCodigo(*Ed_Token, *FCadastro->Campo(u"TOKEN"_s));
    LigarCampos();
    LigarCodigos();
    fCad_TokenAcessoRemoto = this;
}

TfCad_TokenAcessoRemoto::~TfCad_TokenAcessoRemoto() = default;

// ---- building ---------------------------------------------------------------------------------

TItem TfCad_TokenAcessoRemoto::Filtros()
{
    return Grade {
        { u"Cliente"_s, Vazio(), u"Grupo Empresa"_s, Vazio(), Vazio() },
        {
            Kit(Ed_Cliente, u"Ed_Cliente"_s).Com(SoDigitos),
            Kit(Lbl_Cliente, u"Lbl_Cliente"_s).Fator(1),
            Kit(Ed_Grupo, u"Ed_Grupo"_s).Com(SoDigitos),
            Kit(Lbl_Grupo, u"Lbl_Grupo"_s).Fator(1),
            Vazio(),
        },
        { u"Descricao"_s, Vazio(), u"Token"_s, Vazio(), Vazio() },
        {
            Kit(Ed_Descricao, u"Ed_Descricao"_s).Com(MaiusculasAoDigitar).Ocupar(1, 2),
            Kit(Ed_Token, u"Ed_Token"_s).Com(MaiusculasAoDigitar),
            Linha { BotaoPesquisar(), BotaoLimparPesquisa(), Estica() },
            Vazio(),
        },
    };
}

TItem TfCad_TokenAcessoRemoto::Principal()
{
    return Coluna {
        Formulario {
            { u"ID"_s, Kit(DBLbl_ID, u"DBLbl_ID"_s) },
            TTelaToken::CampoCliente(DBBtnEd_Cliente, DBLbl_Cliente),
            { u"Descricao"_s, Kit(DBEd_Descricao, u"DBEd_Descricao"_s).Com(MaiusculasAoDigitar) },
            TTelaToken::CampoToken(DBEd_Token),
            { u"Base Central"_s,
                Linha {
                    Kit(DBEd_BaseCentral, u"DBEd_BaseCentral"_s),
                    Kit(DBLbl_BaseCentral, u"DBLbl_BaseCentral"_s).Fator(1),
                } },
            { u"Base Satelite"_s,
                Linha {
                    Kit(DBEd_BaseSatelite, u"DBEd_BaseSatelite"_s),
                    Kit(DBLbl_BaseSatelite, u"DBLbl_BaseSatelite"_s).Fator(1),
                } },
            { u"Usuário"_s, Kit(DBLbl_Usuario, u"DBLbl_Usuario"_s) },
            { u"Data Cadastro"_s, Kit(DBLbl_DataCadastro, u"DBLbl_DataCadastro"_s) },
        },
        Kit<TPNPageControl>(u"PgCtrl_Detalhes"_s)
            .Paginas({
                Pagina(TbSht_Sistemas, u"TbSht_Sistemas"_s, u"Sistemas"_s,
                    Coluna {
                        Kit<TPNLabel>(u"Lbl_Dica"_s).Texto(u"Duplo click para alterar o tipo de acesso"_s),
                        Kit(Grd_Sistemas, u"Grd_Sistemas"_s).Fator(1),
                        Linha {
                            Legenda(u"ComAcesso"_s, u"  Com Acesso"_s, CorComAcesso),
                            Legenda(u"SemAcesso"_s, u"  Sem Acesso"_s, CorSemAcesso),
                            Estica(),
                        },
                    }),
            })
            .Fator(1),
    };
}

void TfCad_TokenAcessoRemoto::LigarCampos()
{
    const std::pair<const char *, QObject *> campos[] = {
        { "ID", DBLbl_ID },
        { "FK_CADASTRO", DBBtnEd_Cliente },
        { "LKP_CLIENTE", DBLbl_Cliente },
        { "DESCRICAO", DBEd_Descricao },
        { "TOKEN", DBEd_Token },
        { "FK_BASE_CENTRAL", DBEd_BaseCentral },
        { "LKP_BASE_CENTRAL", DBLbl_BaseCentral },
        { "FK_BASE_SATELITE", DBEd_BaseSatelite },
        { "LKP_BASE_SATELITE", DBLbl_BaseSatelite },
        { "LKP_USUARIO", DBLbl_Usuario },
        { "DATA_HORA_CADASTRO", DBLbl_DataCadastro },
    };
    for (const auto &[campo, controle] : campos)
        TPN_Interface::SetField(FCadastro->DataSource(), { QString::fromLatin1(campo) }, controle);

    TPN_Interface::SetField(FItem->DataSource(), { u"LKP_SISTEMA"_s, u"TIPO"_s }, Grd_Sistemas);
    TPNGridDataLink::De(Grd_Sistemas)
        ->DefinirColunas({ { u"LKP_SISTEMA"_s, u"Sistema"_s, 300 }, { u"TIPO"_s, u"Tipo"_s, 120 } });
    Grd_Sistemas->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grd_Sistemas->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grd_Sistemas->setItemDelegate(new TPintaTipoAcesso(ColunaDoCampo(Grd_Sistemas, u"TIPO"_s), Grd_Sistemas));
    connect(Grd_Sistemas, &QAbstractItemView::doubleClicked, this,
        [this] { ExecutarProtegido(this, [this] { Grd_SistemasDblClick(); }); });
}

void TfCad_TokenAcessoRemoto::LigarCodigos()
{
    TPN_Interface::setLink(Lbl_Cliente, Ed_Cliente, TRelDinamicoTipoLkp::RelDinTpLkp_Cliente);
    TPN_Interface::setLink(Lbl_Grupo, Ed_Grupo, TRelDinamicoTipoLkp::RelDinTpLkp_EmpresaGrupo);
    for (TPNButtonEdit *edit : { Ed_Cliente, Ed_Grupo, DBBtnEd_Cliente })
        edit->OnButtonClick
            = [this, edit](QObject *) { ExecutarProtegido(this, [&] { ConsultarCodigo(edit); }); };
    for (TPNButtonEdit *edit : { Ed_Cliente, Ed_Grupo })
        connect(edit, &QLineEdit::editingFinished, this,
            [this, edit] { ExecutarProtegido(this, [&] { ProcurarNome(edit); }); });
}

// ---- the steps the frame leaves to the screen ---------------------------------------------------

void TfCad_TokenAcessoRemoto::CopiarFiltros()
{
    if (!Ed_Cliente->text().trimmed().isEmpty())
        FConsulta->Cliente = Numero(Ed_Cliente);
    if (!Ed_Grupo->text().trimmed().isEmpty())
        FConsulta->Grupo = Numero(Ed_Grupo);
    if (!Ed_Descricao->text().trimmed().isEmpty())
        FConsulta->Descricao = Ed_Descricao->text();
    if (!Ed_Token->text().trimmed().isEmpty())
        FConsulta->Token = Ed_Token->text();
}

void TfCad_TokenAcessoRemoto::FiltrarPorId(const Variant &pId)
{
    FConsulta->ID = pId.AsInteger();
}

void TfCad_TokenAcessoRemoto::Carregar(const Variant &pId)
{
    FCadastro->LoadFromDB({ pId });
    FItem->LoadFromDB({ pId });
}

// The bases follow the customer and are never typed.
void TfCad_TokenAcessoRemoto::AoMudarModo(bool)
{
    DBEd_BaseCentral->setEnabled(false);
    DBEd_BaseSatelite->setEnabled(false);
}

// ---- events -----------------------------------------------------------------------------------

void TfCad_TokenAcessoRemoto::FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift)
{
    if (!TTelaToken::PesquisarComF5(this, Key))
        TfCadastroPadrao::FormKeyDown(Sender, Key, Shift);
}

void TfCad_TokenAcessoRemoto::ConsultarCodigo(TPNButtonEdit *pEdit)
{
    if (!pEdit->isEnabled())
        return;
    const int escolhido = pEdit == Ed_Grupo ? TPN_Consulta::EmpresaGrupo(QString(), false)
                                            : TPN_Consulta::Cliente(u"CHK_SISTEMAS = 'S'"_s);
    if (escolhido == 0)
        return;
    TPN_Interface::SetValue(pEdit, escolhido);
    if (pEdit != DBBtnEd_Cliente)
        ProcurarNome(pEdit);
    if (pEdit->isEnabled() && pEdit->isVisible())
        MoverFocoAdiante(this);
}

// A code that names nothing clears the edit and its label.
void TfCad_TokenAcessoRemoto::ProcurarNome(TPNButtonEdit *pEdit)
{
    TPNLabel *rotulo = pEdit == Ed_Grupo ? Lbl_Grupo : Lbl_Cliente;
    const QString digitado = pEdit->text().trimmed();
    if (digitado.isEmpty()) {
        rotulo->clear();
        return;
    }
    const Variant nome = pEdit == Ed_Grupo
        ? TBaseDadosPadrao::BD()->GetLookup(Variant(digitado.toInt()), u"ID"_s, u"CADASTRO_GRUPO"_s,
            u"DESCRICAO"_s, QString(), nullptr, false)
        : TBaseDadosPadrao::BD()->GetLookup(Variant(digitado.toInt()), u"ID"_s, u"CADASTRO"_s, u"FANTASIA"_s,
            kCondicaoCliente, nullptr, false);
    if (nome.IsNullOrEmpty()) {
        pEdit->clear();
        rotulo->clear();
    } else
        rotulo->setText(nome.AsString());
}

void TfCad_TokenAcessoRemoto::Grd_SistemasDblClick()
{
    if (!EmEdicao() || FItem->DtSet()->IsEmpty())
        return;
    const int linha = Grd_Sistemas->currentIndex().row();
    if (linha >= 0)
        FItem->DtSet()->SetRecNo(linha + 1);
    FItem->Editar();
    TField &tipo = *FItem->Campo(u"TIPO"_s);
    tipo.SetAsInteger(tipo.AsInteger() == TCad_TokenAcessoRemotoItem::ComAcesso
            ? TCad_TokenAcessoRemotoItem::SemAcesso
            : TCad_TokenAcessoRemotoItem::ComAcesso);
    FItem->Gravar();
}
