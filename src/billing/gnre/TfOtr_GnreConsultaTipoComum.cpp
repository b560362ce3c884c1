#include "billing/gnre/TfOtr_GnreConsultaTipoComum.h"

#include "core/TExceptions.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "widgets/TPNTeclado.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
constexpr int kLarguraCliente = 647;
constexpr int kAlturaCliente = 295;
constexpr int kLarguraCodigo = 153;
constexpr int kLarguraDescricao = 470;
constexpr int kAlturaLinha = 24;
} // namespace

TfOtr_GnreConsultaTipoComum::TfOtr_GnreConsultaTipoComum(QWidget *pOwner)
    : TModalEscurecer(pOwner)
{
    setObjectName(QStringLiteral("fOtr_GnreConsultaTipoComum"));
    SetCaption(QStringLiteral("Clique [ENTER] para Escolher o Tipo"));
    SetBorderStyle(TFormBorderStyle::bsSingle);
    SetBorderIcons(0);
    SetPosition(TPosition::poScreenCenter);
    SetKeyPreview(true);
    setFixedSize(kLarguraCliente, kAlturaCliente);

    auto *leiaute = new QVBoxLayout(this);
    leiaute->setContentsMargins(0, 0, 0, 0);
    Flbl_titulo = new QLabel(this);
    Flbl_titulo->setObjectName(QStringLiteral("lbl_titulo"));
    leiaute->addWidget(Flbl_titulo);

    FStrGrid_Principal = new QTableWidget(0, 2, this);
    FStrGrid_Principal->setObjectName(QStringLiteral("StrGrid_Principal"));
    FStrGrid_Principal->setColumnWidth(0, kLarguraCodigo);
    FStrGrid_Principal->setColumnWidth(1, kLarguraDescricao);
    FStrGrid_Principal->verticalHeader()->hide();
    FStrGrid_Principal->verticalHeader()->setDefaultSectionSize(kAlturaLinha);
    FStrGrid_Principal->setSelectionBehavior(QAbstractItemView::SelectRows);
    FStrGrid_Principal->setSelectionMode(QAbstractItemView::SingleSelection);
    FStrGrid_Principal->setEditTriggers(QAbstractItemView::NoEditTriggers);
    leiaute->addWidget(FStrGrid_Principal);

    OnKeyDown = [this](QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift) { FormKeyDown(Sender, Key, Shift); };
    connect(FStrGrid_Principal, &QTableWidget::cellDoubleClicked, this, [this] { StrGrid_PrincipalDblClick(); });
    connect(FStrGrid_Principal, &QTableWidget::currentCellChanged, this,
        [this](int pLinha, int pColuna) { StrGrid_PrincipalSelectCell(pColuna, pLinha); });
    FormCreate();
}

void TfOtr_GnreConsultaTipoComum::FormCreate()
{
    TPN_Interface::SetupInterface(this);
    FSelecionado = 0;
    // The grid's header row holds the captions; the entries are its rows from the first on.
    FStrGrid_Principal->setHorizontalHeaderLabels({ QStringLiteral("Codigo"), QStringLiteral("Descrição") });
}

void TfOtr_GnreConsultaTipoComum::FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift)
{
    Q_UNUSED(Sender);
    Q_UNUSED(Shift);
    if (Key == TPNTeclado::VK_RETURN) {
        Key = 0;
        Finalizar();
    } else if (Key == TPNTeclado::VK_ESCAPE) {
        Key = 0;
        Cancelar();
    }
}

void TfOtr_GnreConsultaTipoComum::StrGrid_PrincipalDblClick()
{
    Finalizar();
}

void TfOtr_GnreConsultaTipoComum::StrGrid_PrincipalSelectCell(int ACol, int ARow)
{
    Q_UNUSED(ACol);
    if (ARow >= 0)
        FSelecionado = ARow;
}

void TfOtr_GnreConsultaTipoComum::Finalizar()
{
    SetModalResult(mrOk);
}

void TfOtr_GnreConsultaTipoComum::Cancelar()
{
    SetModalResult(mrCancel);
}

int TOtr_GnreConsultaTipoComum::Consultar(const QString &pTitulo, const TGNRETiposBasicos &pTiposBasicos)
{
    if (pTiposBasicos.empty())
        throw TExceptionValidacao(
            QStringLiteral("A lista \"%1\" não tem nenhuma opção para escolher.").arg(pTitulo));
    TfOtr_GnreConsultaTipoComum form;
    form.lbl_titulo()->setText(pTitulo);
    QTableWidget *grade = form.StrGrid_Principal();
    grade->setRowCount(static_cast<int>(pTiposBasicos.size()));
    for (int i = 0; i < grade->rowCount(); ++i) {
        grade->setItem(i, 0, new QTableWidgetItem(pTiposBasicos[i]->codigo));
        grade->setItem(i, 1, new QTableWidgetItem(pTiposBasicos[i]->descricao));
    }
    grade->setCurrentCell(0, 0);
    grade->setFocus();
    return form.ShowModal() == mrOk ? form.Selecionado() : -1;
}
