#include "ui_fmx/toolkit/TPN_FMXBindContext.h"

#include "core/Rtl_DateTime.h"
#include "core/Rtl_Format.h"
#include "core/TExceptions.h"
#include "core/TPN_String.h"
#include "data/dataset/TDataSet.h"
#include "widgets/TPNTeclado.h"
#include "ui_fmx/toolkit/TPN_InterfaceFMX.h"

#include <QTimer>

#include <algorithm>

namespace {

using namespace TPNTeclado;

const QString kErroInterno = QStringLiteral("Erro Interno: Contate A Norvia Sistemas.") + QChar(13);

[[noreturn]] void ErroInterno(const char *pLinha)
{
    throw Exception(kErroInterno + QString::fromUtf8(pLinha));
}

bool EhTexto(TFieldType pTipo)
{
    switch (pTipo) {
    case ftString:
    case ftBlob:
    case ftMemo:
    case ftFmtMemo:
    case ftFixedChar:
    case ftWideString:
    case ftGuid:
    case ftFixedWideChar:
    case ftWideMemo:
        return true;
    default:
        return false;
    }
}

bool EhDataHora(TFieldType pTipo)
{
    return pTipo == ftDate || pTipo == ftTime || pTipo == ftDateTime;
}

TPN_FMXInputKind KindOfField(const TField *pCampo)
{
    if (!pCampo)
        return fmxikDefault;
    if (EhTexto(pCampo->DataType()))
        return fmxikText;
    if (TFieldKind::IsNumeric(pCampo->DataType()) || EhDataHora(pCampo->DataType()))
        return fmxikNumeric;
    return fmxikDefault;
}

bool EhTipoTexto(TPN_FMXInputKind pKind)
{
    return pKind == fmxikText || pKind == fmxikTextLower;
}

// The mask of each date/time type: separators after the n-th digit.
struct TMascara {
    int Tamanho;
    int Digitos;
    QList<QPair<int, QChar>> Separadores;
};

TMascara MascaraDe(TFieldType pTipo)
{
    switch (pTipo) {
    case ftTime:
        return { 5, 4, { { 2, QLatin1Char(':') } } };
    case ftDateTime:
        return { 16, 12,
            { { 2, QLatin1Char('/') }, { 4, QLatin1Char('/') }, { 8, QLatin1Char(' ') },
                { 10, QLatin1Char(':') } } };
    default:
        return { 10, 8, { { 2, QLatin1Char('/') }, { 4, QLatin1Char('/') } } };
    }
}

bool EhSeparador(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('/') || c == QLatin1Char(':');
}

int DigitosAntes(const QString &pTexto, int pPosicao)
{
    int digitos = 0;
    for (int i = 0; i < std::min(pPosicao, int(pTexto.size())); ++i)
        digitos += pTexto[i].isDigit();
    return digitos;
}

// The position just after the n-th digit, past the separators that follow it.
int PosicaoAposDigitos(const QString &pTexto, int pDigitos)
{
    if (pDigitos <= 0)
        return 0;
    int contados = 0;
    for (int i = 0; i < pTexto.size(); ++i) {
        if (pTexto[i].isDigit() && ++contados == pDigitos) {
            int posicao = i + 1;
            while (posicao < pTexto.size() && EhSeparador(pTexto[posicao]))
                ++posicao;
            return posicao;
        }
    }
    return int(pTexto.size());
}

QString Mascarar(const QString &pTexto, TFieldType pTipo)
{
    const TMascara mascara = MascaraDe(pTipo);
    QString resultado;
    int digitos = 0;
    for (QChar c : pTexto) {
        if (!c.isDigit() || digitos == mascara.Digitos)
            continue;
        resultado += c;
        ++digitos;
        for (const auto &[apos, separador] : mascara.Separadores)
            if (apos == digitos)
                resultado += separador;
    }
    return resultado;
}

QString FormatoNumerico(int pEscala)
{
    return pEscala == 0 ? QStringLiteral("0") : QStringLiteral("0.") + QString(pEscala, QLatin1Char('0'));
}

bool NumeroValido(const QString &pTexto, int pEscala)
{
    const QChar decimal = Rtl::FormatSettings().DecimalSeparator;
    int separador = -1;
    for (int i = 0; i < pTexto.size(); ++i) {
        const QChar c = pTexto[i];
        if (c.isDigit())
            continue;
        if (c == QLatin1Char('-') && i == 0)
            continue;
        if (c == decimal && separador < 0 && pEscala > 0) {
            separador = i;
            continue;
        }
        return false;
    }
    return separador < 0 || pTexto.size() - separador - 1 <= pEscala;
}

// Decimals of a float field from its edit (else display) format; -1 without either.
int EscalaDoFormato(const TField &pCampo)
{
    const QString formato = pCampo.EditFormat().isEmpty() ? pCampo.DisplayFormat() : pCampo.EditFormat();
    if (formato.isEmpty())
        return -1;
    const int ponto = formato.indexOf(QLatin1Char('.'));
    if (ponto < 0)
        return 0;
    int escala = 0;
    for (int i = ponto + 1; i < formato.size() && formato[i] != QLatin1Char(';'); ++i)
        escala += formato[i] == QLatin1Char('#') || formato[i] == QLatin1Char('0');
    return escala;
}

int EscalaDoCampo(const TField &pCampo)
{
    if (TFieldKind::IsInteger(pCampo.DataType()) || TFieldKind::IsLargeInt(pCampo.DataType()))
        return 0;
    if (TFieldKind::IsDecimal(pCampo.DataType()))
        return pCampo.Size();
    return EscalaDoFormato(pCampo);
}

bool LerInteiro(const QString &pTexto, int pInicio, int pTamanho, int &pValor)
{
    return Rtl::TryStrToInt(pTexto.mid(pInicio, pTamanho), pValor) && pValor >= 0;
}

bool LerData(const QString &pTexto, TDateTime &pValor)
{
    int dia, mes, ano;
    if (pTexto.size() != 10 || pTexto[2] != QLatin1Char('/') || pTexto[5] != QLatin1Char('/')
        || !LerInteiro(pTexto, 0, 2, dia) || !LerInteiro(pTexto, 3, 2, mes) || !LerInteiro(pTexto, 6, 4, ano)
        || ano < 1900 || ano > 2100)
        return false;
    return Rtl::TryEncodeDate(ano, mes, dia, pValor);
}

bool LerHora(const QString &pTexto, TDateTime &pValor)
{
    int hora, minuto;
    if (pTexto.size() != 5 || pTexto[2] != QLatin1Char(':') || !LerInteiro(pTexto, 0, 2, hora)
        || !LerInteiro(pTexto, 3, 2, minuto) || hora > 23 || minuto > 59)
        return false;
    pValor = Rtl::EncodeTime(hora, minuto, 0, 0);
    return true;
}

bool LerDataHora(const QString &pTexto, TFieldType pTipo, TDateTime &pValor)
{
    if (pTipo == ftDate)
        return LerData(pTexto, pValor);
    if (pTipo == ftTime)
        return LerHora(pTexto, pValor);
    TDateTime data, hora;
    if (pTexto.size() != 16 || pTexto[10] != QLatin1Char(' ') || !LerData(pTexto.left(10), data)
        || !LerHora(pTexto.mid(11), hora))
        return false;
    pValor = data + hora;
    return true;
}

QString TextoDataHora(TDateTime pValor, TFieldType pTipo)
{
    int ano, mes, dia, hora, minuto, segundo, ms;
    Rtl::DecodeDate(pValor, ano, mes, dia);
    Rtl::DecodeTime(pValor, hora, minuto, segundo, ms);
    const auto dois = [](int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
    const QString data = dois(dia) + QLatin1Char('/') + dois(mes) + QLatin1Char('/')
        + QStringLiteral("%1").arg(ano, 4, 10, QLatin1Char('0'));
    const QString horas = dois(hora) + QLatin1Char(':') + dois(minuto);
    return pTipo == ftDate ? data : pTipo == ftTime ? horas : data + QLatin1Char(' ') + horas;
}

const char *MensagemDataHora(TFieldType pTipo)
{
    return pTipo == ftDate ? "Data invalida!" : pTipo == ftTime ? "Hora invalida!" : "Data/Hora invalida!";
}

QString TextoDe(const QObject *pControle)
{
    if (auto *edit = qobject_cast<const QLineEdit *>(pControle))
        return edit->text();
    if (auto *memo = qobject_cast<const QPlainTextEdit *>(pControle))
        return memo->toPlainText();
    return pControle ? pControle->property("Text").toString() : QString();
}

void DefinirTexto(QObject *pControle, const QString &pTexto)
{
    if (auto *edit = qobject_cast<QLineEdit *>(pControle))
        edit->setText(pTexto);
    else if (auto *memo = qobject_cast<QPlainTextEdit *>(pControle))
        memo->setPlainText(pTexto);
    else if (pControle)
        pControle->setProperty("Text", pTexto);
}

bool EhSenha(const QObject *pControle)
{
    if (auto *edit = qobject_cast<const TFmxEdit *>(pControle))
        return edit->Password();
    if (auto *view = qobject_cast<const TEditView *>(pControle))
        return view->Password();
    if (!pControle || pControle->metaObject()->indexOfProperty("Password") < 0)
        return false;
    const QVariant valor = pControle->property("Password");
    return !valor.isValid() || valor.toBool();
}

void CaretNoFim(QLineEdit &pEdit)
{
    pEdit.setCursorPosition(int(pEdit.text().size()));
}

// Runs after the current focus change has finished.
void Refocar(QObject *pControle)
{
    QPointer<QWidget> controle = qobject_cast<QWidget *>(pControle);
    QTimer::singleShot(0, controle, [controle] {
        if (!controle || !controle->isEnabled() || controle->focusPolicy() == Qt::NoFocus)
            return;
        controle->setFocus(Qt::OtherFocusReason);
        if (auto *edit = qobject_cast<TFmxEdit *>(controle.data()))
            edit->selectAll();
    });
}

} // namespace

// ---- links ------------------------------------------------------------------------------------

TFmxBindLink::TFmxBindLink(TAbsDtSrc *pDataSource, const QString &pFieldName, QObject *pComponent)
    : FDataSource(pDataSource)
    , FFieldName(pFieldName)
    , FComponent(pComponent)
{
}

TFmxBindLink::~TFmxBindLink()
{
    for (const QMetaObject::Connection &ligacao : std::as_const(FLigacoes))
        QObject::disconnect(ligacao);
}

TField *TFmxBindLink::Field() const
{
    TDataSet *dados = FDataSource ? FDataSource->DataSet() : nullptr;
    return dados && dados->Active() ? dados->FindField(FFieldName) : nullptr;
}

void TFmxBindLink::Activate()
{
    TDataSet *dados = FDataSource ? FDataSource->DataSet() : nullptr;
    if (dados) {
        const auto mostrar = [this] { Fill(); };
        FLigacoes << QObject::connect(dados, &TDataSet::Reset, dados, mostrar)
                  << QObject::connect(dados, &TDataSet::CurrentChanged, dados, mostrar)
                  << QObject::connect(dados, &TDataSet::RowChanged, dados, mostrar);
    }
    Fill();
}

void TLinkControlToField::Fill()
{
    if (FUpdating || !Component())
        return;
    TField *campo = Field();
    QString valor = campo ? campo->Text() : QString();
    bool tratado = false;
    if (OnAssigningValue)
        OnAssigningValue(this, true, valor, tratado);
    if (TextoDe(Component()) != valor)
        DefinirTexto(Component(), valor);
}

void TLinkControlToField::UpdateRecord()
{
    TField *campo = Field();
    if (!campo || !Component())
        return;
    FUpdating = true;
    struct TFim {
        bool &Flag;
        ~TFim() { Flag = false; }
    } fim { FUpdating };
    if (campo->DataSet()->State() == dsBrowse)
        campo->DataSet()->Edit();
    QString valor = TextoDe(Component());
    bool tratado = false;
    if (OnAssigningValue)
        OnAssigningValue(this, false, valor, tratado);
    if (!tratado)
        campo->SetText(valor);
}

TLinkPropertyToField::TLinkPropertyToField(
    TAbsDtSrc *pDataSource, const QString &pFieldName, QObject *pComponent, const QString &pProperty)
    : TFmxBindLink(pDataSource, pFieldName, pComponent)
    , FProperty(pProperty)
{
}

void TLinkPropertyToField::Fill()
{
    TField *campo = Field();
    if (Component())
        Component()->setProperty(FProperty.toUtf8().constData(), campo ? campo->Text() : QString());
}

TPN_FMXListViewBindInfo::~TPN_FMXListViewBindInfo()
{
    if (ListView) {
        if (ListView->Adapter() == Adapter.get())
            ListView->SetAdapter(nullptr);
        ListView->OnItemClick = OldOnItemClick;
        ListView->OnItemClickEx = OldOnItemClickEx;
    }
    Adapter->SetListView(nullptr);
    Adapter->Clear();
}

// ---- context ----------------------------------------------------------------------------------

TPN_FMXBindContext::TPN_FMXBindContext(QObject *AOwner)
    : QObject(AOwner)
{
}

TPN_FMXBindContext::~TPN_FMXBindContext()
{
    RestoreHandlers();
    FListViewBindings.clear();
    FControlInfos.clear();
    FBindLinks.clear();
}

void TPN_FMXBindContext::Clear()
{
    RestoreHandlers();
    FListViewBindings.clear();
    FBindLinks.clear();
    FControlInfos.clear();
}

TPN_FMXBindControlInfo *TPN_FMXBindContext::Info(const QObject *pComponent) const
{
    for (const auto &info : FControlInfos)
        if (info->Component == pComponent)
            return info.get();
    return nullptr;
}

void TPN_FMXBindContext::SetInputKind(QObject *pComponent, TPN_FMXInputKind pInputKind)
{
    TFmxEventos *eventos = FmxEventos(pComponent);
    if (!eventos || pInputKind == fmxikDefault)
        return;
    if (EhTipoTexto(pInputKind))
        TPN_FMXUppercaseEditHook::SetUppercaseEnabled(pComponent, pInputKind == fmxikText);
    TPN_FMXBindControlInfo *info = Info(pComponent);
    if (!info) {
        auto novo = std::make_unique<TPN_FMXBindControlInfo>();
        novo->Component = pComponent;
        novo->OldOnEnter = eventos->OnEnter;
        novo->OldOnExit = eventos->OnExit;
        novo->OldOnChangeTracking = eventos->OnChangeTracking;
        info = novo.get();
        FControlInfos.push_back(std::move(novo));
        eventos->OnEnter = [this, info](QObject *) { HandleEnter(*info); };
        eventos->OnExit = [this, info](QObject *) { HandleExit(*info); };
        eventos->OnChangeTracking = [this, info](QObject *) { HandleChangeTracking(*info); };
    }
    info->InputKind = pInputKind;
}

TField *TPN_FMXBindContext::BoundField(const TPN_FMXBindControlInfo &pInfo) const
{
    return pInfo.BindLink ? pInfo.BindLink->Field() : nullptr;
}

void TPN_FMXBindContext::HandleEnter(TPN_FMXBindControlInfo &pInfo)
{
    pInfo.PendingDateTimeCaret = false;
    pInfo.PendingDateTimeRawText.clear();
    TField *campo = BoundField(pInfo);
    ConfigureNumeric(pInfo, campo);
    if (TFmxEdit *edit = FmxEdit(pInfo.Component); edit && campo && pInfo.NumericControlConfigured) {
        pInfo.UpdatingNumericText = true;
        edit->setText(campo->IsNull()
                ? QString()
                : Rtl::FormatFloat(FormatoNumerico(pInfo.NumericScale), campo->AsFloat()));
        pInfo.UpdatingNumericText = false;
        CaretNoFim(*edit);
    }
    SwitchPrediction(pInfo.Component);
    if (pInfo.OldOnEnter)
        pInfo.OldOnEnter(pInfo.Component);
    ShowLayout(pInfo.InputKind);
    SwitchPrediction(pInfo.Component);
    if (!EhSenha(pInfo.Component) && EhTipoTexto(pInfo.InputKind))
        SyncKeyboardText(pInfo.Component);
}

void TPN_FMXBindContext::ExitSteps(TPN_FMXBindControlInfo &pInfo)
{
    TField *campo = BoundField(pInfo);
    ConfigureNumeric(pInfo, campo);
    if (FmxEdit(pInfo.Component)) {
        FormatNumber(pInfo);
        ApplyFieldEditMask(pInfo, campo);
    }
    if (pInfo.BindLink)
        pInfo.BindLink->UpdateRecord();
}

void TPN_FMXBindContext::HandleExit(TPN_FMXBindControlInfo &pInfo)
{
    SwitchPrediction(pInfo.Component);
    try {
        ExitSteps(pInfo);
    } catch (const TExceptionValidacao &) {
        Refocar(pInfo.Component);
        throw;
    } catch (const EAbort &) {
        Refocar(pInfo.Component);
        throw;
    }
    if (pInfo.OldOnExit)
        pInfo.OldOnExit(pInfo.Component);
    if (!EhSenha(pInfo.Component) && EhTipoTexto(pInfo.InputKind))
        LearnWord();
}

void TPN_FMXBindContext::HandleChangeTracking(TPN_FMXBindControlInfo &pInfo)
{
    SwitchPrediction(pInfo.Component);
    if (pInfo.UpdatingDateTimeText || pInfo.UpdatingNumericText || pInfo.UpdatingEditMaskText)
        return;
    if (TFmxEdit *edit = FmxEdit(pInfo.Component); edit && pInfo.DateTimeControlConfigured)
        ApplyDateTimeMask(pInfo, *edit);
    if (pInfo.OldOnChangeTracking)
        pInfo.OldOnChangeTracking(pInfo.Component);
    if (!EhSenha(pInfo.Component) && EhTipoTexto(pInfo.InputKind))
        SyncKeyboardText(pInfo.Component);
}

void TPN_FMXBindContext::ApplyDateTimeMask(TPN_FMXBindControlInfo &pInfo, TFmxEdit &pEdit)
{
    const QString texto = pEdit.text();
    const QString mascarado = Mascarar(texto, pInfo.DateTimeFieldType);
    if (mascarado == texto)
        return;
    const int inicio = pEdit.hasSelectedText() ? pEdit.selectionStart() : pEdit.cursorPosition();
    const int fim = pEdit.hasSelectedText() ? pEdit.selectionEnd() : inicio;
    const int digitosInicio = DigitosAntes(texto, inicio);
    const int digitosFim = DigitosAntes(texto, fim);
    pInfo.UpdatingDateTimeText = true;
    pEdit.setText(mascarado);
    pInfo.UpdatingDateTimeText = false;
    const int novoInicio = PosicaoAposDigitos(mascarado, digitosInicio);
    const int novoFim = std::max(PosicaoAposDigitos(mascarado, digitosFim), novoInicio);
    pEdit.setSelection(novoInicio, novoFim - novoInicio);
    if (novoFim == novoInicio)
        pEdit.setCursorPosition(novoInicio);
    pInfo.PendingDateTimeRawText = texto;
    pInfo.PendingDateTimeCaret = true;
}

void TPN_FMXBindContext::HandleTyping(TPN_FMXBindControlInfo &pInfo)
{
    if (TFmxEdit *edit = FmxEdit(pInfo.Component); edit && pInfo.PendingDateTimeCaret) {
        const int digitos = DigitosAntes(pInfo.PendingDateTimeRawText, edit->cursorPosition());
        edit->setCursorPosition(
            std::min(PosicaoAposDigitos(edit->text(), digitos), int(edit->text().size())));
        pInfo.PendingDateTimeCaret = false;
        pInfo.PendingDateTimeRawText.clear();
    }
    if (pInfo.OldOnTyping)
        pInfo.OldOnTyping(pInfo.Component);
}

void TPN_FMXBindContext::HandleKeyDown(
    TPN_FMXBindControlInfo &pInfo, quint16 &Key, QChar &KeyChar, Qt::KeyboardModifiers Shift)
{
    pInfo.PendingDateTimeCaret = false;
    pInfo.PendingDateTimeRawText.clear();
    if (pInfo.OldOnKeyDown)
        pInfo.OldOnKeyDown(pInfo.Component, Key, KeyChar, Shift);
    TFmxEdit *edit = FmxEdit(pInfo.Component);
    if (!edit || (Key == 0 && KeyChar.isNull()))
        return;
    const auto descartar = [&] {
        Key = 0;
        KeyChar = QChar();
    };
    if (pInfo.NumericControlConfigured && !KeyChar.isNull() && KeyChar.unicode() > 31) {
        if (KeyChar == QLatin1Char(',') || KeyChar == QLatin1Char('.'))
            KeyChar = Rtl::FormatSettings().DecimalSeparator;
        QString resultado = edit->text();
        int caret = edit->cursorPosition();
        if (edit->hasSelectedText()) {
            caret = edit->selectionStart();
            resultado.remove(caret, edit->selectionLength());
        }
        resultado.insert(caret, KeyChar);
        if (!NumeroValido(resultado, pInfo.NumericScale))
            descartar();
        return;
    }
    if (edit->hasSelectedText())
        return;
    QString texto = edit->text();
    const int caret = edit->cursorPosition();
    if (Key == VK_BACK && caret > 1 && EhSeparador(texto[caret - 1])) {
        texto.remove(caret - 2, 2);
        edit->setText(texto);
        edit->setCursorPosition(caret - 2);
        descartar();
    } else if (Key == VK_DELETE && caret < texto.size() && EhSeparador(texto[caret])) {
        if (caret + 1 < texto.size()) {
            texto.remove(caret, 2);
            edit->setText(texto);
            edit->setCursorPosition(caret);
        } else if (caret > 0) {
            texto.remove(caret - 1, 2);
            edit->setText(texto);
            edit->setCursorPosition(caret - 1);
        }
        descartar();
    }
}

void TPN_FMXBindContext::ConfigureDateTime(TPN_FMXBindControlInfo &pInfo, TFieldType pType)
{
    TFmxEdit *edit = FmxEdit(pInfo.Component);
    if (!edit)
        return;
    pInfo.DateTimeFieldType = pType;
    if (!pInfo.DateTimeControlConfigured) {
        pInfo.OldMaxLength = edit->maxLength();
        pInfo.OldKeyboardType = edit->KeyboardType();
        if (!pInfo.NumericControlConfigured)
            pInfo.OldOnKeyDown = edit->OnKeyDown;
        pInfo.OldOnTyping = edit->OnTyping;
        edit->OnKeyDown = [this, info = &pInfo](QObject *, quint16 &Key, QChar &KeyChar,
                              Qt::KeyboardModifiers Shift) { HandleKeyDown(*info, Key, KeyChar, Shift); };
        edit->OnTyping = [this, info = &pInfo](QObject *) { HandleTyping(*info); };
        pInfo.DateTimeControlConfigured = true;
    }
    edit->setMaxLength(MascaraDe(pType).Tamanho);
    edit->SetKeyboardType(Qt::ImhDigitsOnly);
}

void TPN_FMXBindContext::ConfigureNumeric(TPN_FMXBindControlInfo &pInfo, TField *pField)
{
    TFmxEdit *edit = FmxEdit(pInfo.Component);
    if (!edit || !pField || !TFieldKind::IsNumeric(pField->DataType()))
        return;
    const int escala = EscalaDoCampo(*pField);
    if (escala < 0)
        return;
    pInfo.NumericScale = escala;
    if (!pInfo.NumericControlConfigured) {
        if (!pInfo.DateTimeControlConfigured)
            pInfo.OldOnKeyDown = edit->OnKeyDown;
        edit->OnKeyDown = [this, info = &pInfo](QObject *, quint16 &Key, QChar &KeyChar,
                              Qt::KeyboardModifiers Shift) { HandleKeyDown(*info, Key, KeyChar, Shift); };
        pInfo.NumericControlConfigured = true;
    }
    if (!TFieldKind::IsInteger(pField->DataType()) && !TFieldKind::IsLargeInt(pField->DataType()))
        pField->SetEditFormat(FormatoNumerico(escala));
}

bool TPN_FMXBindContext::ParseNumber(const QString &pText, double &pValue)
{
    QString texto = pText.trimmed();
    texto.remove(QLatin1Char(' '));
    if (Rtl::TryStrToFloat(texto, pValue))
        return true;
    const QChar decimal = Rtl::FormatSettings().DecimalSeparator;
    const int ponto = int(texto.lastIndexOf(QLatin1Char('.')));
    const int virgula = int(texto.lastIndexOf(QLatin1Char(',')));
    if (ponto >= 0 && virgula >= 0) {
        const QChar milhar = ponto < virgula ? QLatin1Char('.') : QLatin1Char(',');
        const QChar fracao = ponto < virgula ? QLatin1Char(',') : QLatin1Char('.');
        texto.remove(milhar);
        texto.replace(fracao, decimal);
    } else if (ponto >= 0 || virgula >= 0) {
        const QChar unico = ponto >= 0 ? QLatin1Char('.') : QLatin1Char(',');
        if (unico != decimal)
            texto.replace(unico, decimal);
    }
    return Rtl::TryStrToFloat(texto, pValue);
}

void TPN_FMXBindContext::FormatNumber(TPN_FMXBindControlInfo &pInfo)
{
    TFmxEdit *edit = FmxEdit(pInfo.Component);
    if (!edit || !pInfo.NumericControlConfigured)
        return;
    const QString texto = edit->text().trimmed();
    if (texto.isEmpty())
        return;
    double valor;
    if (!ParseNumber(texto, valor))
        throw TExceptionValidacao(QStringLiteral("Valor numerico invalido!"));
    pInfo.UpdatingNumericText = true;
    edit->setText(Rtl::FormatFloat(FormatoNumerico(pInfo.NumericScale), valor));
    pInfo.UpdatingNumericText = false;
    CaretNoFim(*edit);
}

void TPN_FMXBindContext::ApplyFieldEditMask(TPN_FMXBindControlInfo &pInfo, const TField *pCampo)
{
    TFmxEdit *edit = FmxEdit(pInfo.Component);
    if (!edit || !pInfo.UseFieldEditMask || !pCampo || pCampo->EditMask().isEmpty())
        return;
    // The text is read without literals, whatever the mask says about saving them.
    QString mascara = pCampo->EditMask();
    const qsizetype separador = mascara.indexOf(QLatin1Char(';'));
    if (separador >= 0 && separador + 1 < mascara.size()
        && (mascara.at(separador + 1) == QLatin1Char('0') || mascara.at(separador + 1) == QLatin1Char('1')))
        mascara[separador + 1] = QLatin1Char('0');
    const QString caracteres = TPN_String::GetNumbersAndLetters(edit->text());
    if (caracteres.isEmpty())
        return;
    const QString formatado = Rtl::FormatMaskText(mascara, caracteres);
    if (formatado == edit->text())
        return;
    pInfo.UpdatingEditMaskText = true;
    edit->setText(formatado);
    pInfo.UpdatingEditMaskText = false;
    CaretNoFim(*edit);
}

void TPN_FMXBindContext::HandleAssigningValue(
    TLinkControlToField *pLink, bool pToControl, QString &pValue, bool &pHandled)
{
    TPN_FMXBindControlInfo *info = Info(pLink->Component());
    TField *campo = pLink->Field();
    const TFieldType tipo = info && info->DateTimeFieldType != ftUnknown ? info->DateTimeFieldType
        : campo                                                          ? campo->DataType()
                                                                         : ftDate;
    if (pToControl) {
        pValue = !campo || campo->IsNull() ? QString() : TextoDataHora(campo->AsDateTime(), tipo);
        return;
    }
    const QString texto = pValue.trimmed();
    if (texto.isEmpty()) {
        if (campo) {
            campo->Clear();
            pHandled = true;
        }
        pValue.clear();
        return;
    }
    TDateTime valor;
    if (!LerDataHora(texto, tipo, valor))
        throw TExceptionValidacao(QString::fromUtf8(MensagemDataHora(tipo)));
    if (campo) {
        campo->SetAsDateTime(valor);
        pHandled = true;
    }
}

// ---- keyboard frame ---------------------------------------------------------------------------

void TPN_FMXBindContext::SwitchPrediction(QObject *pComponent)
{
    if (!FKeyboardFrame)
        return;
    const bool ligada = !EhSenha(pComponent);
    if (auto *predicao = dynamic_cast<IPN_FMXKeyboardPredictionFrame *>(FKeyboardFrame.data()))
        predicao->SetPredictionEnabled(ligada);
    else
        QMetaObject::invokeMethod(FKeyboardFrame, "SetPredictionEnabled", Q_ARG(bool, ligada));
}

void TPN_FMXBindContext::SyncKeyboardText(QObject *pComponent)
{
    if (!FKeyboardFrame)
        return;
    const QString texto = TextoDe(pComponent);
    if (auto *quadro = dynamic_cast<IPN_FMXKeyboardTextFrame *>(FKeyboardFrame.data()))
        quadro->SetText(texto);
    else
        QMetaObject::invokeMethod(FKeyboardFrame, "SetText", Q_ARG(QString, texto));
}

void TPN_FMXBindContext::ShowLayout(TPN_FMXInputKind pKind)
{
    if (!FKeyboardFrame || pKind == fmxikDefault)
        return;
    auto *teclado = dynamic_cast<IPN_FMXKeyboardFrame *>(FKeyboardFrame.data());
    if (pKind == fmxikNumeric) {
        if (teclado)
            teclado->ShowNumericLayout();
        else
            QMetaObject::invokeMethod(FKeyboardFrame, "ShowNumericLayout");
    } else if (teclado) {
        teclado->ShowLettersLayout();
    } else {
        // The letters mode is the first value after the numeric one.
        QMetaObject::invokeMethod(FKeyboardFrame, "ShowTextLayout", Q_ARG(int, 1));
    }
}

void TPN_FMXBindContext::LearnWord()
{
    if (!FKeyboardFrame)
        return;
    if (auto *teclado = dynamic_cast<IPN_FMXKeyboardFrame *>(FKeyboardFrame.data()))
        teclado->LearnActiveWord();
    else
        QMetaObject::invokeMethod(FKeyboardFrame, "LearnActiveWord");
}

// ---- field links ------------------------------------------------------------------------------

namespace {

void VerificarLigacao(TAbsDtSrc *pDtSrc, const QStringList &pFields, QObject *pComponent)
{
    if (pFields.isEmpty())
        ErroInterno("Campo nao informado para binding FMX.");
    if (!pDtSrc)
        ErroInterno("DataSource nao informado para binding FMX.");
    if (!pComponent)
        ErroInterno("Componente nao informado para binding FMX.");
}

} // namespace

TLinkControlToField *TPN_FMXBindContext::SetField(
    TAbsDtSrc *pDtSrc, const QStringList &pFields, QObject *pComponent, bool pUseFieldEditMask)
{
    VerificarLigacao(pDtSrc, pFields, pComponent);
    TDataSet *dados = pDtSrc->DataSet();
    TField *campo = dados ? dados->FindField(pFields.first()) : nullptr;
    auto ligacao = std::make_unique<TLinkControlToField>(pDtSrc, pFields.first(), pComponent);
    TLinkControlToField *link = ligacao.get();
    FBindLinks.push_back(std::move(ligacao));
    SetInputKind(pComponent, KindOfField(campo));
    if (TPN_FMXBindControlInfo *info = Info(pComponent)) {
        info->BindLink = link;
        info->UseFieldEditMask = pUseFieldEditMask;
        if (campo && EhDataHora(campo->DataType())) {
            ConfigureDateTime(*info, campo->DataType());
            link->OnAssigningValue
                = [this](TLinkControlToField *pLink, bool pToControl, QString &pValue, bool &pHandled) {
                      HandleAssigningValue(pLink, pToControl, pValue, pHandled);
                  };
        }
        ConfigureNumeric(*info, campo);
    }
    link->Activate();
    return link;
}

TLinkPropertyToField *TPN_FMXBindContext::SetField(
    TAbsDtSrc *pDtSrc, const QStringList &pFields, QObject *pComponent, const QString &pComponentProperty)
{
    VerificarLigacao(pDtSrc, pFields, pComponent);
    if (pComponentProperty.trimmed().isEmpty())
        ErroInterno("Propriedade do componente nao informada para binding FMX.");
    auto ligacao
        = std::make_unique<TLinkPropertyToField>(pDtSrc, pFields.first(), pComponent, pComponentProperty);
    TLinkPropertyToField *link = ligacao.get();
    FBindLinks.push_back(std::move(ligacao));
    link->Activate();
    return link;
}

TAdapterListViewExDataSet *TPN_FMXBindContext::SetField(TAbsDtSrc *pDtSrc, const QStringList &pFields,
    TNorviaFMXListView *pListView, const QStringList &pComponentNames,
    const TListViewExDataSetFrameClass &pFrameClass, float pItemHeight,
    const TListViewExDataSetBindEvent &pOnBindView)
{
    if (pFields.isEmpty())
        ErroInterno("Campo nao informado para binding de ListView FMX.");
    if (pComponentNames.isEmpty())
        ErroInterno("Componente visual nao informado para binding de ListView FMX.");
    if (!pDtSrc)
        ErroInterno("DataSource nao informado para binding de ListView FMX.");
    if (!pListView)
        ErroInterno("ListView nao informado para binding FMX.");
    if (!pFrameClass)
        ErroInterno("Frame nao informado para binding de ListView FMX.");
    std::erase_if(
        FListViewBindings, [pListView](const auto &pBinding) { return pBinding->ListView == pListView; });

    auto binding = std::make_unique<TPN_FMXListViewBindInfo>();
    binding->Adapter = std::make_unique<TAdapterListViewExDataSet>(
        pDtSrc, pFrameClass, pFields, pComponentNames, pItemHeight);
    binding->Adapter->OnBindView = pOnBindView;
    binding->ListView = pListView;
    binding->OldOnItemClick = pListView->OnItemClick;
    binding->OldOnItemClickEx = pListView->OnItemClickEx;
    pListView->OnItemClick
        = [this](QObject *Sender, int AIndex, QWidget *AView) { ItemClick(Sender, AIndex, AView, false); };
    pListView->OnItemClickEx
        = [this](QObject *Sender, int AIndex, QWidget *AView) { ItemClick(Sender, AIndex, AView, true); };
    TAdapterListViewExDataSet *adapter = binding->Adapter.get();
    FListViewBindings.push_back(std::move(binding));
    pListView->SetAdapter(adapter);
    return adapter;
}

void TPN_FMXBindContext::ItemClick(QObject *Sender, int AIndex, QWidget *AView, bool pEx)
{
    for (const auto &binding : FListViewBindings) {
        if (!binding->ListView || binding->ListView != Sender)
            continue;
        TAdapterListViewExDataSet &adapter = *binding->Adapter;
        adapter.SetSelectedIndex(adapter.SelectItem(AIndex) ? AIndex : -1);
        const TItemClickEvent &anterior = pEx ? binding->OldOnItemClickEx : binding->OldOnItemClick;
        if (anterior)
            anterior(Sender, AIndex, AView);
        return;
    }
}

void TPN_FMXBindContext::RestoreHandlers()
{
    for (const auto &info : FControlInfos) {
        TFmxEventos *eventos = FmxEventos(info->Component);
        if (!eventos)
            continue;
        eventos->OnEnter = info->OldOnEnter;
        eventos->OnExit = info->OldOnExit;
        eventos->OnChangeTracking = info->OldOnChangeTracking;
        TFmxEdit *edit = FmxEdit(info->Component);
        if (!edit)
            continue;
        if (info->DateTimeControlConfigured || info->NumericControlConfigured)
            edit->OnKeyDown = info->OldOnKeyDown;
        if (info->DateTimeControlConfigured) {
            edit->OnTyping = info->OldOnTyping;
            edit->setMaxLength(info->OldMaxLength);
            edit->SetKeyboardType(info->OldKeyboardType);
        }
    }
}
