#include "reports/TfSel_RelatorioDinamicoLiberacao.h"

#include "access/TPN_Mensagem.h"
#include "core/TColorTypes.h"
#include "data/TDtSetTemp.h"
#include "lookup/catalogue/TPN_ConsultaComum.h"
#include "widgets/TPNControles.h"
#include "reports/TCaixasConsulta.h"
#include "reports/TSel_RelatorioDinamicoLiberacao.h"
#include "ui_vcl/toolkit/TPNDataLink.h"
#include "ui_vcl/toolkit/TPN_Botao.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_Layout.h"
#include "ui_vcl/toolkit/TPinturaSelecao.h"

#include <QRegularExpressionValidator>
#include <QShowEvent>

using namespace Qt::StringLiterals;
using namespace TPN_Layout;

QPointer<TfSel_RelatorioDinamicoLiberacao> fSel_RelatorioDinamicoLiberacao;

namespace {

void PintarLegenda(TPNLabel &pLegenda, TColor pCor)
{
    const QColor cor = ColorToQColor(pCor);
    pLegenda.setStyleSheet(
        u"background-color: rgb(%1, %2, %3); color: black; border: 1px solid gray; padding: 2px 8px;"_s
            .arg(cor.red())
            .arg(cor.green())
            .arg(cor.blue()));
    pLegenda.setCursor(Qt::PointingHandCursor);
}

} // namespace

TfSel_RelatorioDinamicoLiberacao::TfSel_RelatorioDinamicoLiberacao(QWidget *pParent)
    : TPNForm(pParent)
{
    setObjectName(u"fSel_RelatorioDinamicoLiberacao"_s);
    SetCaption(u"Liberação de Relatório dinâmico"_s);
    SetFormStyle(TFormStyle::fsMDIChild);
    SetKeyPreview(true);
    resize(900, 560);
    FSelecao = TBaseSelecaoCursor::Create<TSel_RelatorioDinamicoLiberacao>(this);
    FCaixas = new TCaixasConsulta(this);
    Montagem();
    LigarAcoes();
}

TfSel_RelatorioDinamicoLiberacao::~TfSel_RelatorioDinamicoLiberacao() = default;

void TfSel_RelatorioDinamicoLiberacao::Montagem()
{
    Montar(this,
        Coluna {
            Grade {
                { u"Código"_s, Kit(Ed_Codigo, u"Ed_Codigo"_s), u"Cliente"_s,
                    Linha { Kit(BtnEd_Cliente, u"BtnEd_Cliente"_s),
                        Kit(Lbl_Cliente, u"Lbl_Cliente"_s).Fator(1) } },
                { u"Descrição"_s,
                    Kit(Ed_Descricao, u"Ed_Descricao"_s).Com(MaiusculasAoDigitar).Ocupar(1, 3) },
            },
            Linha {
                Kit(Btn_Pesquisar, u"Btn_Pesquisar"_s).Texto(u"Pesquisar"_s),
                Kit(Btn_LimparPesquisa, u"Btn_LimparPesquisa"_s).Texto(u"Limpar Pesquisa [F4]"_s),
                Estica(),
                Kit(Lbl_Selecionado, u"Lbl_Selecionado"_s).Texto(u"Selecionado"_s),
                Kit(Lbl_NaoSelecionado, u"Lbl_NaoSelecionado"_s).Texto(u"Nao Selecionado"_s),
                Kit(Btn_Liberar, u"Btn_Liberar"_s).Texto(u"Liberar"_s),
            },
            Kit(DBGrd_Relatorios, u"DBGrd_Relatorios"_s)
                .Com([](TPNGrid &pGrade) {
                    pGrade.setEditTriggers(QAbstractItemView::NoEditTriggers);
                    pGrade.setSelectionBehavior(QAbstractItemView::SelectRows);
                })
                .Fator(1),
        });
    // At most nine digits: every code typed is a whole number of the database.
    Ed_Codigo->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9]{0,9}"_s), Ed_Codigo));
    Ed_Descricao->setMaxLength(500);
    PintarLegenda(*Lbl_Selecionado, TPinturaSelecao::CorSelecionado);
    PintarLegenda(*Lbl_NaoSelecionado, TPinturaSelecao::CorNaoSelecionado);
    const QList<TPNGridColuna> colunas { { u"ID"_s, u"Código"_s, 70 },
        { u"DESCRICAO"_s, u"Descrição"_s, 360 }, { u"CLIENTE"_s, u"Cliente"_s, 260 },
        { u"MODELO"_s, u"Modelo"_s, 160 } };
    QStringList nomes;
    for (const TPNGridColuna &coluna : colunas)
        nomes << coluna.FieldName;
    TPN_Interface::SetField(FSelecao->DataSource(), nomes, DBGrd_Relatorios, false);
    TPNGridDataLink::De(DBGrd_Relatorios)->DefinirColunas(colunas);
    TPinturaSelecao::Ligar(DBGrd_Relatorios, *FSelecao, this);
}

void TfSel_RelatorioDinamicoLiberacao::LigarAcoes()
{
    FCaixas->Registrar(BtnEd_Cliente, Lbl_Cliente, [] { return TPN_ConsultaComum::Cliente(); },
        { u"CADASTRO"_s, u"ID"_s, u"RAZAO_SOCIAL"_s, u"CHK_CLIENTE = 'S'"_s });
    TPN_Interface::setLink(Lbl_Cliente, BtnEd_Cliente, TRelDinamicoTipoLkp::RelDinTpLkp_Cliente);
    TPN_Botao::LigarClique(Btn_Pesquisar, this, [this] { Btn_PesquisarClick(); });
    TPN_Botao::LigarClique(Btn_LimparPesquisa, this, [this] { Btn_LimparPesquisaClick(); });
    TPN_Botao::LigarClique(Btn_Liberar, this, [this] { Btn_LiberarClick(); });
    Lbl_Selecionado->OnClick = [this](QObject *) { MarcarTodos(true); };
    Lbl_NaoSelecionado->OnClick = [this](QObject *) { MarcarTodos(false); };
    OnKeyDown = [this](QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift) {
        FormKeyDown(Sender, Key, Shift);
    };
}

void TfSel_RelatorioDinamicoLiberacao::showEvent(QShowEvent *pEvento)
{
    TPNForm::showEvent(pEvento);
    if (!pEvento->spontaneous())
        TPN_Interface::SetupInterface(this);
}

void TfSel_RelatorioDinamicoLiberacao::FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift)
{
    TPN_Interface::KeyDown(
        Sender, Key, Shift, nullptr, nullptr, nullptr, nullptr, nullptr, Btn_LimparPesquisa);
}

void TfSel_RelatorioDinamicoLiberacao::Btn_PesquisarClick()
{
    if (const QString codigo = Ed_Codigo->text().trimmed(); !codigo.isEmpty())
        FSelecao->FID = codigo.toInt();
    if (const int cliente = TCaixasConsulta::Chave(BtnEd_Cliente); cliente != 0)
        FSelecao->FCliente = cliente;
    if (const QString descricao = Ed_Descricao->text().trimmed(); !descricao.isEmpty())
        FSelecao->FDescricao = descricao;
    FSelecao->Abrir();
}

void TfSel_RelatorioDinamicoLiberacao::Btn_LimparPesquisaClick()
{
    Ed_Codigo->clear();
    Ed_Descricao->clear();
    FCaixas->Limpar();
    FSelecao->Fechar();
    TPN_Interface::SetFocus(Ed_Codigo);
}

void TfSel_RelatorioDinamicoLiberacao::Btn_LiberarClick()
{
    if (FSelecao->DtSet()->IsEmpty())
        return;
    if (FSelecao->SelecionadoCount() == 0) {
        TPN_Mensagem::Aviso(u"Selecione algum relatório dinâmico para liberar!"_s);
        return;
    }
    const QStringList jaLiberados = FSelecao->Liberar();
    Btn_LimparPesquisa->click();
    if (!jaLiberados.isEmpty())
        TPN_Mensagem::Aviso(
            u"Já liberados em outra estação, mantidos como estavam:\r\n"_s + jaLiberados.join(u"\r\n"_s));
}

void TfSel_RelatorioDinamicoLiberacao::MarcarTodos(bool pMarcar)
{
    FSelecao->MarcaDesmarcaTodos(pMarcar);
    DBGrd_Relatorios->viewport()->update();
}
