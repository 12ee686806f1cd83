/*
 * Leads the operator through confirming a pay month, marking it paid, undoing a confirmation and
 * viewing the comparison. Each action asks its questions first and changes the month through
 * HrController last, so a cancelled step leaves before that change. Exceptions derived from
 * std::exception end the action and go to report. The prompts can outlast the screen, so a
 * QPointer to it is tested after a prompt before the raw context pointer is used again.
 */
#include "ui/payroll/payroll_closing.h"

#include "models/stored_codes.h"
#include "state/hr_controller.h"
#include "ui/components/message_bar.h"
#include "ui/components/screen_prompts.h"
#include "ui/payroll/payroll_comparison_dialog.h"
#include "ui/signature/signature_prompt_options.h"
#include "utils/app_error.h"
#include "db/hr_store.h"
#include "db/ops_database.h"

#include <QPointer>
#include <QWidget>

namespace {

// One line per finding, not per employee: an employee with two findings is listed twice.
QStringList findingLines(const std::vector<PayrollReadinessIssue> &issues) {
    QStringList lines;
    for (const PayrollReadinessIssue &issue : issues) {
        lines << QStringLiteral("· ") + issue.employeeName + QStringLiteral("  ") + issue.message;
    }
    return lines;
}

// The refusal's first sentence names the causes the findings have, each once.
QString blockingLead(const std::vector<PayrollReadinessIssue> &blocking) {
    // A finding not flagged negativeNet counts as a missing record, so a new sort of blocking
    // finding would get that sentence too. Three findings, two of missing records and one of
    // negative net, give two sentences.
    bool missingRecord = false;
    bool negativeNet = false;
    for (const PayrollReadinessIssue &issue : blocking) {
        if (issue.negativeNet)
            negativeNet = true;
        else
            missingRecord = true;
    }
    QStringList sentences;
    if (missingRecord) sentences << QStringLiteral("계좌 또는 기본급이 없는 사원이 있습니다.");
    if (negativeNet) sentences << QStringLiteral("실지급액이 0원보다 적은 사원이 있습니다.");
    return sentences.join(QLatin1Char(' '));
}

SignatureSaveRequest periodSignature(qint64 periodId, const QByteArray &png, const char *role) {
    // No name: the store signs in the session actor's.
    return {periodId, QString(), QString::fromLatin1(SignatureDocumentType::payrollPeriod),
            png,      QString(), QString::fromLatin1(role)};
}

// The store's sentence on the bar, while the screen is there.
void report(const QPointer<QWidget> &screen, const std::exception &e) {
    // The QPointer turns null once the widget is destroyed; the error is then dropped, as there is
    // no bar left to show it on.
    if (screen) MessageBar::show(screen.data(), errorText(e));
}

}  // namespace

void PayrollClosing::confirm(QWidget *context, HrController &hr, qint64 periodId) {
    const QPointer<QWidget> screen(context);
    ScreenPrompts &prompts = ScreenPrompts::current();
    try {
        std::vector<PayrollReadinessIssue> blocking;
        std::vector<PayrollReadinessIssue> warnings;
        // Splits the findings by their blocking flag. One blocking finding is enough to end the
        // run with a notice, and the warnings are then not shown at all.
        for (const PayrollReadinessIssue &issue : hr.store().payrollReadiness(periodId)) {
            (issue.blocking ? blocking : warnings).push_back(issue);
        }
        if (!blocking.empty()) {
            QuestionRequest notice{QStringLiteral("확정할 수 없습니다"), blockingLead(blocking),
                                   findingLines(blocking)};
            notice.noLabel.clear();
            // The answer is ignored on purpose: this notice only informs, and the run ends
            // whatever is pressed.
            prompts.ask(context, notice);
            return;
        }
        if (!warnings.empty()) {
            QuestionRequest question{
                QStringLiteral("실지급 0원"),
                QStringLiteral("실지급액이 0원인 사원이 있습니다. 계속하려면 아래를 선택하세요."),
                findingLines(warnings), QStringLiteral("계속")};
            question.tickLabel = QStringLiteral("실지급 0원도 확정합니다");
            // Even a yes is dropped when the screen was destroyed while the question was open,
            // since the next prompt would get a dangling context.
            if (!prompts.ask(context, question) || !screen) return;
        }
        const PayrollComparison comparison = hr.store().payrollComparison(periodId);
        // The review is a step of its own only when there is a previous month and something
        // notable in it; otherwise the run goes straight on to the check and the signature.
        if (comparison.hasPrevious && !comparison.notable().isEmpty()) {
            if (!showPayrollComparison(context, comparison, true) || !screen) return;
        }
        // Asked before the pad: a month the store would refuse collects no signature.
        hr.checkPayrollConfirmable(periodId);
        const std::optional<QByteArray> png = prompts.askSignature(
            context, QStringLiteral("급여월 확정 전자서명"),
            QStringLiteral("확정하면 이 달 급여는 읽기 전용이 됩니다. 서명하면 확정합니다."),
            hr.savedSignaturePng());
        if (!png || !screen) return;
        // A refusal here throws, which skips the success message and puts the error on the bar
        // instead.
        hr.confirmPayroll(periodId, periodSignature(periodId, *png, SignerRole::approver));
        if (screen)
            MessageBar::show(context,
                             QStringLiteral("급여월을 확정했습니다. 이제 읽기 전용입니다."));
    } catch (const std::exception &e) {
        report(screen, e);
    }
}

// Takes a single yes and no signature. The order matters: the month is changed only after the
// answer, and the success message is reached only if markPayrollPaid did not throw.
void PayrollClosing::markPaid(QWidget *context, HrController &hr, qint64 periodId) {
    const QPointer<QWidget> screen(context);
    try {
        const QuestionRequest question{
            QStringLiteral("지급완료"),
            QStringLiteral("이체 후 지급완료로 표시합니다. 금액은 바꿀 수 없습니다."),
            {},
            QStringLiteral("지급완료")};
        if (!ScreenPrompts::current().ask(context, question) || !screen) return;
        hr.markPayrollPaid(periodId);
        if (screen) MessageBar::show(context, QStringLiteral("지급완료로 표시했습니다."));
    } catch (const std::exception &e) {
        report(screen, e);
    }
}

void PayrollClosing::unconfirm(QWidget *context, HrController &hr, qint64 periodId) {
    const QPointer<QWidget> screen(context);
    ScreenPrompts &prompts = ScreenPrompts::current();
    try {
        TextRequest request;
        request.title = QStringLiteral("확정 해제");
        request.text = QStringLiteral(
            "계산된 상태로 되돌립니다. 지급완료는 해제할 수 없습니다. 확정 서명은 지워집니다.");
        request.label = QStringLiteral("사유");
        request.lines = 3;
        request.yesLabel = QStringLiteral("해제");
        request.noLabel = QStringLiteral("닫기");
        request.width = 460;
        // Judges the trimmed text, so a reason of blanks alone is refused just like an empty one.
        // The reason is trimmed the same way below, so what passes here cannot turn out empty
        // there.
        request.refusal = [](const QString &typed) {
            return typed.trimmed().isEmpty() ? QStringLiteral("사유를 넣으세요.") : QString();
        };
        const std::optional<QString> typed = prompts.askText(context, request);
        if (!typed || !screen) return;
        const QString reason = typed->trimmed();
        // Stays without a value while the access lock is off and is handed on like that, so both
        // calls below receive "no password" and not an empty one.
        std::optional<QString> password;
        if (hr.store().ops().accessLockEnabled()) {
            password = prompts.askPassword(context, QStringLiteral("확정 해제"),
                                           QStringLiteral("관리 비밀번호를 넣으세요."));
            if (!password || !screen) return;
        }
        // A wrong password or a paid month is refused here, before anyone signs.
        hr.checkPayrollUnconfirmable(periodId, password, reason);
        const std::optional<QByteArray> png =
            prompts.askSignature(context, QStringLiteral("확정 해제 서명"),
                                 QStringLiteral("확정 해제에 서명합니다."), hr.savedSignaturePng());
        if (!png || !screen) return;
        // Gets the same password and reason as the check before the signature, so what was checked
        // is what is carried out.
        hr.unconfirmPayroll(periodId, password, reason,
                            periodSignature(periodId, *png, SignerRole::unconfirm));
        if (screen)
            MessageBar::show(context,
                             QStringLiteral("확정을 해제했습니다. 다시 계산·확정할 수 있습니다."));
    } catch (const std::exception &e) {
        report(screen, e);
    }
}

void PayrollClosing::showComparison(QWidget *context, HrController &hr, qint64 periodId) {
    const QPointer<QWidget> screen(context);
    // Declared outside the try block because the dialog needs it afterwards; a failed read returns
    // before a dialog could show this empty comparison.
    PayrollComparison comparison;
    try {
        comparison = hr.store().payrollComparison(periodId);
    } catch (const std::exception &e) {
        report(screen, e);
        return;
    }
    if (screen) showPayrollComparison(context, comparison);
}
