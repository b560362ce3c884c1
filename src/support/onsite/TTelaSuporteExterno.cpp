#include "support/onsite/TTelaSuporteExterno.h"

#include "data/TAbsDataBase.h"
#include "data/TBaseDadosPadrao.h"
#include "widgets/TPNControles.h"
#include "widgets/TPNForm.h"
#include "support/onsite/TCns_AgendaSuporteExterno.h"
#include "ui_vcl/toolkit/TPNDataLink.h"
#include "ui_vcl/toolkit/TPN_Botao.h"
#include "ui_vcl/toolkit/TPN_Interface.h"

#include <QCalendarWidget>
#include <QFont>
#include <QHeaderView>

using namespace Qt::StringLiterals;
using namespace TPN_Layout;

namespace TTelaSuporteExterno {

namespace {

int ColunaDoCampo(const TPNGrid *pGrade, const QString &pCampo)
{
    const TPNGridDataLink *link = TPNGridDataLink::De(pGrade);
    for (int coluna = 0; coluna < pGrade->model()->columnCount(); ++coluna)
        if (const TField *campo = link->CampoDaColuna(coluna);
            campo && campo->FieldName().compare(pCampo, Qt::CaseInsensitive) == 0)
            return coluna;
    return -1;
}

QColor CorDoEstado(const QString &pEstado)
{
    if (pEstado == u"Confirmado"_s)
        return TCorVisita::Confirmado();
    if (pEstado == u"Executado"_s)
        return TCorVisita::Executado;
    if (pEstado == u"Cancelado"_s)
        return TCorVisita::Cancelado;
    if (pEstado.startsWith(u"Em Execução"_s))
        return TCorVisita::EmExecucao;
    return Qt::white;
}

} // namespace

TItem Calendario(QCalendarWidget *&pCalendario, TPNButton *&pHoje)
{
    pCalendario = new QCalendarWidget;
    pCalendario->setObjectName(u"Cld_Calendario"_s);
    pCalendario->setGridVisible(true);
    pCalendario->setSelectedDate(QDate::currentDate());
    return Coluna { u"Data"_s, TItem(pCalendario), Kit(pHoje, u"Btn_Hoje"_s).Texto(u"Hoje"_s) };
}

void LigarHoje(TPNForm &pTela, QCalendarWidget *pCalendario, TPNButton *pHoje)
{
    TPN_Botao::LigarClique(
        pHoje, &pTela, [pCalendario] { pCalendario->setSelectedDate(QDate::currentDate()); });
}

TItem Grade(TPNGrid *&pGrade)
{
    return Kit(pGrade, u"DBGrid_Calendario"_s)
        .Com([](TPNGrid &pGrid) {
            pGrid.setEditTriggers(QAbstractItemView::NoEditTriggers);
            pGrid.setSelectionBehavior(QAbstractItemView::SelectRows);
            pGrid.setSelectionMode(QAbstractItemView::SingleSelection);
            // A day holds a few visits: each row is as tall as its note needs to show whole.
            pGrid.verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
        })
        .Fator(1);
}

void LigarGrade(TPNGrid *pGrade, TCns_AgendaSuporteExterno *pLista)
{
    const QList<TPNGridColuna> colunas
        = { { u"HORA_INICIO"_s, u"Hora Inicio"_s, 95 }, { u"HORA_FIM"_s, u"Hora Fim"_s, 87 },
              { u"LKP_CLIENTE"_s, u"Cliente"_s, 200 }, { u"LKP_CAD_SUPORTE"_s, u"Cad. Suporte"_s, 200 },
              { u"LKP_VEICULO"_s, u"Veiculo"_s, 150 }, { u"OBSERVACAO"_s, u"Observacao"_s, 400 } };
    QStringList campos;
    for (const TPNGridColuna &coluna : colunas)
        campos << coluna.FieldName;
    TPNGridDataLink::Ligar(pGrade, pLista->DataSource(), campos)->DefinirColunas(colunas);
}

void PintarLinhas(TPNGrid *pGrade, TCores pCores)
{
    TPN_Interface::SetDrawColumnCell(
        pGrade, [pGrade, pCores](QObject *, QStyleOptionViewItem &Option, const QModelIndex &Index) {
            const auto valor = [&](const QString &pCampo) {
                const int coluna = ColunaDoCampo(pGrade, pCampo);
                return coluna < 0 ? QVariant() : Index.siblingAtColumn(coluna).data(Qt::EditRole);
            };
            const QColor fundo = pCores == TCores::Branco
                ? QColor(Qt::white)
                : TCorVisita::DaLinha(valor, pCores == TCores::Todas, *TBaseDadosPadrao::BD());
            Option.backgroundBrush = fundo;
            Option.palette.setColor(QPalette::Base, fundo);
            Option.palette.setColor(QPalette::Text, Qt::black);
            Option.palette.setColor(QPalette::HighlightedText, Qt::black);
            const QString campo = TPNGridDataLink::De(pGrade)->CampoDaColuna(Index.column())
                ? TPNGridDataLink::De(pGrade)->CampoDaColuna(Index.column())->FieldName()
                : QString();
            if (campo == u"HORA_INICIO"_s || campo == u"HORA_FIM"_s) {
                Option.displayAlignment = Qt::AlignCenter;
                Option.font.setBold(true);
            }
        });
}

TItem Legenda(const QStringList &pEstados)
{
    std::vector<TItem> itens;
    for (qsizetype i = 0; i < pEstados.size(); ++i)
        itens.push_back(RotuloNaCor(u"Lbl_Legenda"_s + QString::number(i), pEstados[i], CorDoEstado(pEstados[i])));
    itens.push_back(Estica());
    return Linha(std::move(itens));
}

void MostrarNome(TPNButtonEdit *pCaixa, TPNLabel *pNome, const QString &pCondicao)
{
    const int codigo = Numero(pCaixa);
    const Variant nome = codigo == 0 ? Variant::Null()
                                     : TBaseDadosPadrao::BD()->GetLookup(Variant(codigo), u"ID"_s,
                                         u"CADASTRO"_s, u"FANTASIA"_s, pCondicao, nullptr, true);
    if (nome.IsNullOrEmpty()) {
        pCaixa->clear();
        pNome->clear();
        return;
    }
    pNome->setText(nome.AsString());
}

void Escolhido(TPNForm &pTela, TPNButtonEdit *pCaixa, int pChave)
{
    if (pChave == 0)
        return;
    TPN_Interface::SetValue(pCaixa, Variant(pChave));
    if (pCaixa->hasFocus())
        MoverFocoAdiante(&pTela);
}

int Numero(const TPNButtonEdit *pCaixa)
{
    return pCaixa->text().trimmed().toInt();
}

bool Preenchida(const TPNButtonEdit *pCaixa)
{
    return !pCaixa->text().trimmed().isEmpty();
}

std::vector<TCampo> LinhasDeRotulos(std::span<const TRotulo> pRotulos)
{
    std::vector<std::pair<QString, std::vector<TItem>>> linhas;
    for (const TRotulo &rotulo : pRotulos) {
        if (*rotulo.Titulo)
            linhas.push_back({ QString::fromUtf8(rotulo.Titulo), {} });
        linhas.back().second.push_back(Kit<TPNLabel>(QString::fromUtf8(rotulo.Nome)));
    }
    std::vector<TCampo> campos;
    for (auto &[titulo, itens] : linhas) {
        itens.push_back(Estica());
        campos.push_back({ titulo, Linha(std::move(itens)) });
    }
    return campos;
}

void LigarRotulos(TPNForm &pTela, TAbsDtSrc *pOrigem, std::span<const TRotulo> pRotulos)
{
    for (const TRotulo &rotulo : pRotulos)
        TPN_Interface::SetField(pOrigem, { QString::fromUtf8(rotulo.Campo) },
            pTela.FindComponent(QString::fromUtf8(rotulo.Nome)));
}

} // namespace TTelaSuporteExterno
