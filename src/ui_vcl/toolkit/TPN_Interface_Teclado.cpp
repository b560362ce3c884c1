#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_InterfaceFechar.h"

#include "access/TPermissaoPadrao.h"
#include "core/Rtl_Format.h"
#include "data/TBaseSistema.h"
#include "widgets/TPNControles.h"
#include "widgets/TPNTeclado.h"
#include "ui_vcl/grids/TMultiSelect.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QLineEdit>

#include <algorithm>

namespace {

using namespace TPNTeclado;

const QStringList kFormsSemLimparPesquisa = { QStringLiteral("fMov_VendaFinaliza"),
    QStringLiteral("fCad_NovoSuporte"), QStringLiteral("fCad_NovoSuporteMultiplo") };

bool PodeReceberFoco(const QWidget *pControle)
{
    return pControle && pControle->isVisible() && pControle->isEnabled()
        && pControle->focusPolicy() != Qt::NoFocus;
}

// The next control in tab order after the focused one, within the outermost form.
void ProximoControle(TPNForm *pForm)
{
    TPNForm *alvo = TPN_Interface::RetornaFormParent(pForm);
    MoverFocoAdiante(alvo ? alvo : pForm);
}

// The picker's own search edit decides what Enter does there.
bool DentroDeSeletorMultiplo(const QWidget *pControle)
{
    for (const QWidget *w = pControle; w; w = w->parentWidget())
        if (qobject_cast<const TMultiSelect *>(w))
            return true;
    return false;
}

// Enter in a grid with rows moves to the next row; on the last row it leaves the grid.
void EnterNaGrade(TPNForm *pForm, TPNGrid *pGrade, quint16 &Key)
{
    const QAbstractItemModel *modelo = pGrade->model();
    const int linha = pGrade->currentIndex().row();
    if (!modelo || linha + 1 >= modelo->rowCount()) {
        Key = 0;
        ProximoControle(pForm);
        return;
    }
    pGrade->setCurrentIndex(modelo->index(linha + 1, std::max(pGrade->currentIndex().column(), 0)));
}

void TeclaEnter(TPNForm *pForm, quint16 &Key, bool pInactiveReturn)
{
    QWidget *ativo = pForm->focusWidget();
    if (auto *grade = qobject_cast<TPNGrid *>(ativo); grade && grade->model()) {
        EnterNaGrade(pForm, grade, Key);
        return;
    }
    if (ativo && (EhMemo(ativo) || qobject_cast<QAbstractItemView *>(ativo) || DentroDeSeletorMultiplo(ativo)))
        return;
    if (pInactiveReturn)
        Key = 0;
    ProximoControle(pForm);
}

template <class T> QList<T *> DiretosDoTipo(QObject *pDono)
{
    QList<T *> encontrados;
    for (QObject *filho : pDono->children())
        if (auto *objeto = qobject_cast<T *>(filho))
            encontrados.append(objeto);
    return encontrados;
}

void EsvaziarRegistros(TPNForm *pForm)
{
    const QList<TBaseSistema *> registros = DiretosDoTipo<TBaseSistema>(pForm);
    for (auto registro = registros.crbegin(); registro != registros.crend(); ++registro) {
        (*registro)->LoadFromDB({ Variant(0) });
        for (TBaseSistema *detalhe : DiretosDoTipo<TBaseSistema>(*registro))
            detalhe->LoadFromDB({ Variant(0) });
    }
}

bool DispensaLimparPesquisa(const TPNForm *pForm)
{
    for (const QString &nome : kFormsSemLimparPesquisa)
        if (pForm->objectName().contains(nome, Qt::CaseInsensitive))
            return true;
    return false;
}

bool EhDigito(QChar pKey)
{
    return pKey >= QLatin1Char('0') && pKey <= QLatin1Char('9');
}

bool EhBackspace(QChar pKey)
{
    return pKey == QChar(VK_BACK);
}

void FiltrarTecla(QChar &Key, const std::function<bool(QChar)> &pAceita)
{
    if (!EhBackspace(Key) && !EhDigito(Key) && !pAceita(Key))
        Key = QChar();
}

} // namespace

void FecharTelaComoEsc(TPNForm *pForm)
{
    try {
        if (!pForm->CloseQuery())
            return;
        VoltarPaginas(pForm);
        if (pForm->objectName() != QLatin1String("fCfg_Parametro"))
            EsvaziarRegistros(pForm);
        if (!DispensaLimparPesquisa(pForm) && pForm->OnKeyDown) {
            // The screen's own F4 (clear search) runs before it closes.
            quint16 limpar = VK_F4;
            pForm->OnKeyDown(pForm, limpar, Qt::NoModifier);
        }
        pForm->Close();
    } catch (const std::exception &e) {
        if (!QString::fromUtf8(e.what()).toLower().contains(QLatin1String("cannot hide an mdi child form")))
            throw;
    }
}

void TPN_Interface::KeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift, bool pInactiveReturn)
{
    if (Key == VK_TAB && Shift.testFlag(Qt::ControlModifier)) {
        Key = 0;
        return;
    }
    auto *form = qobject_cast<TPNForm *>(Sender);
    if (!form)
        return;
    if (Key == VK_F4 && Shift.testFlag(Qt::AltModifier))
        Key = Teclas().Fechar;
    if (Key == VK_RETURN)
        TeclaEnter(form, Key, pInactiveReturn);
    else if (Key != 0 && Key == Teclas().Fechar)
        FecharTelaComoEsc(form);
}

void TPN_Interface::KeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift, QObject *pBtn_Novo,
    QObject *pBtn_Editar, QObject *pBtn_Excluir, QObject *pBtn_Gravar, QObject *pBtn_Cancelar)
{
    // Guarded before the keys below press the buttons.
    TPermissaoPadrao::Garantir(qobject_cast<TPNForm *>(Sender), pBtn_Novo, pBtn_Editar, pBtn_Excluir);
    KeyDown(Sender, Key, Shift, true);
    ClicarBotoesDoCadastro(Key, pBtn_Novo, pBtn_Editar, pBtn_Gravar, pBtn_Cancelar);
}

void TPN_Interface::KeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift, QObject *pBtn_Novo,
    QObject *pBtn_Editar, QObject *pBtn_Excluir, QObject *pBtn_Gravar, QObject *pBtn_Cancelar,
    QObject *pBtn_LimparPesquisa)
{
    KeyDown(Sender, Key, Shift, pBtn_Novo, pBtn_Editar, pBtn_Excluir, pBtn_Gravar, pBtn_Cancelar);
    ClicarSeDisponivel(Key, Teclas().LimparPesquisa, pBtn_LimparPesquisa);
}

void TPN_Interface::KeyPressNumeric(QObject *, QChar &Key)
{
    FiltrarTecla(Key, [](QChar) { return false; });
}

void TPN_Interface::KeyPressNumericAndLetters(QObject *, QChar &Key)
{
    FiltrarTecla(Key, [](QChar pKey) {
        return (pKey >= QLatin1Char('A') && pKey <= QLatin1Char('Z'))
            || (pKey >= QLatin1Char('a') && pKey <= QLatin1Char('z'));
    });
}

void TPN_Interface::KeyPressNumericWithDots(QObject *, QChar &Key)
{
    FiltrarTecla(Key, [](QChar pKey) { return pKey == QLatin1Char('.'); });
}

void TPN_Interface::KeyPressNumericWithPlus(QObject *, QChar &Key)
{
    FiltrarTecla(Key, [](QChar pKey) { return pKey == QLatin1Char('+'); });
}

void TPN_Interface::KeyPressDecimal(QObject *, QChar &Key)
{
    if (Key == QLatin1Char(',') || Key == QLatin1Char('.'))
        Key = Rtl::FormatSettings().DecimalSeparator;
}

void TPN_Interface::KeyPressFloat(QObject *Sender, QChar &Key)
{
    const auto *edit = qobject_cast<const QLineEdit *>(Sender);
    FiltrarTecla(Key, [edit](QChar pKey) {
        return pKey == QLatin1Char(',') && !(edit && edit->text().contains(QLatin1Char(',')));
    });
}

void TPN_Interface::OnDBGridKeyDown(QObject *, quint16 &Key, Qt::KeyboardModifiers Shift)
{
    if (Key == VK_DELETE && Shift.testFlag(Qt::ControlModifier))
        Key = 0;
}

void TPN_Interface::SetFocus(QWidget *pWinControl)
{
    if (!pWinControl || pWinControl->hasFocus())
        return;
    if (TPNForm *form = FormOf(pWinControl); form && form->focusWidget())
        form->focusWidget()->clearFocus();
    if (!PodeReceberFoco(pWinControl))
        QCoreApplication::processEvents();
    if (PodeReceberFoco(pWinControl))
        pWinControl->setFocus(Qt::OtherFocusReason);
}

void TPN_Interface::SetFocusAlternativo(QWidget *pWinControl)
{
    if (!pWinControl)
        return;
    if (!PodeReceberFoco(pWinControl))
        QCoreApplication::processEvents();
    pWinControl->setFocus(Qt::OtherFocusReason);
}

void TPN_Interface::SetFocusIfThen(bool pCondition, QWidget *pControlTrue, QWidget *pControlFalse)
{
    SetFocus(pCondition ? pControlTrue : pControlFalse);
}

void TPN_Interface::SetFocusOnFirstTabOrder(QWidget *pPainelFiltro)
{
    if (!pPainelFiltro)
        return;
    // Qt keeps the tab order as the focus chain of the window: the first qualifying child met
    // along it has the lowest tab order.
    const QList<QWidget *> filhos
        = pPainelFiltro->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget *w = pPainelFiltro->nextInFocusChain(); w && w != pPainelFiltro; w = w->nextInFocusChain()) {
        const bool tipoAceito = qobject_cast<QLineEdit *>(w) || qobject_cast<QComboBox *>(w)
            || qobject_cast<QCheckBox *>(w) || EhMemo(w);
        if (filhos.contains(w) && tipoAceito && TabStop(w) && PodeReceberFoco(w)) {
            SetFocus(w);
            return;
        }
    }
}

void TPN_Interface::SetForcarFocus(QWidget *pWinControl)
{
    if (!pWinControl || !FormOf(pWinControl))
        return;
    // Queued, so that the focus lands after the touch screen's own handling of the current event.
    QPointer<QWidget> controle = pWinControl;
    QMetaObject::invokeMethod(
        FormOf(pWinControl),
        [controle] {
            if (!controle)
                return;
            controle->window()->raise();
            controle->window()->activateWindow();
            controle->setFocus(Qt::OtherFocusReason);
            QCoreApplication::processEvents();
        },
        Qt::QueuedConnection);
}

bool TPN_Interface::HelpActive(quint16, qintptr, bool &CallHelp)
{
    CallHelp = false;
    return false;
}
